    3    2    0    0                                                                                    Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Total number of axial thrusts for elastic-plastic section
  150            0.5000000E+03  0.1500001E+04                                                           Line 4a : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) for elastic-plastic EI at top of section
  0.1500000E+02  0.2126600E+06  0.7053513E-04                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=1
  0.3000000E+02  0.2126600E+06  0.1410703E-03                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=2
  0.4500000E+02  0.2126600E+06  0.2116054E-03                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=3
  0.6000000E+02  0.2126600E+06  0.2821405E-03                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=4
  0.7500000E+02  0.2126600E+06  0.3526756E-03                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=5
  0.9000000E+02  0.2126600E+06  0.4232108E-03                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=6
  0.1050000E+03  0.2126600E+06  0.4937459E-03                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=7
  0.1200000E+03  0.2126600E+06  0.5642810E-03                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=8
  0.1350000E+03  0.2126600E+06  0.6348161E-03                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=9
  0.1500000E+03  0.2126600E+06  0.7053513E-03                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=10
  0.1650000E+03  0.2126600E+06  0.7758864E-03                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=11
  0.1800000E+03  0.2126600E+06  0.8464215E-03                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=12
  0.1950000E+03  0.2126600E+06  0.9169566E-03                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=13
  0.2100000E+03  0.2126600E+06  0.9874918E-03                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=14
  0.2250000E+03  0.2126600E+06  0.1058027E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=15
  0.2400000E+03  0.2126600E+06  0.1128562E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=16
  0.2550000E+03  0.2126600E+06  0.1199097E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=17
  0.2700000E+03  0.2126600E+06  0.1269632E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=18
  0.2850000E+03  0.2126600E+06  0.1340167E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=19
  0.3000000E+03  0.2126600E+06  0.1410703E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=20
  0.3150000E+03  0.2126600E+06  0.1481238E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=21
  0.3300000E+03  0.2126600E+06  0.1551773E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=22
  0.3450000E+03  0.2126600E+06  0.1622308E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=23
  0.3600000E+03  0.2126600E+06  0.1692843E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=24
  0.3750000E+03  0.2126600E+06  0.1763378E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=25
  0.3900000E+03  0.2126600E+06  0.1833913E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=26
  0.4050000E+03  0.2126600E+06  0.1904448E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=27
  0.4200000E+03  0.2126600E+06  0.1974984E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=28
  0.4350000E+03  0.2126600E+06  0.2045519E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=29
  0.4500000E+03  0.2126600E+06  0.2116054E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=30
  0.4650000E+03  0.2126600E+06  0.2186589E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=31
  0.4800000E+03  0.2126600E+06  0.2257124E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=32
  0.4950000E+03  0.2126600E+06  0.2327659E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=33
  0.5100000E+03  0.2126600E+06  0.2398194E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=34
  0.5250000E+03  0.2126600E+06  0.2468729E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=35
  0.5400000E+03  0.2126600E+06  0.2539265E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=36
  0.5550000E+03  0.2126600E+06  0.2609800E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=37
  0.5700000E+03  0.2126600E+06  0.2680335E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=38
  0.5850000E+03  0.2126600E+06  0.2750870E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=39
  0.6000000E+03  0.2126600E+06  0.2821405E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=40
  0.6150000E+03  0.2126600E+06  0.2891940E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=41
  0.6300000E+03  0.2126600E+06  0.2962475E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=42
  0.6450000E+03  0.2126600E+06  0.3033010E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=43
  0.6600000E+03  0.2126600E+06  0.3103546E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=44
  0.6750000E+03  0.2126600E+06  0.3174081E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=45
  0.6900000E+03  0.2126600E+06  0.3244616E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=46
  0.7050000E+03  0.2126600E+06  0.3315151E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=47
  0.7200000E+03  0.2126600E+06  0.3385686E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=48
  0.7350000E+03  0.2126600E+06  0.3456221E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=49
  0.7500000E+03  0.2126600E+06  0.3526756E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=50
  0.7650000E+03  0.2126600E+06  0.3597291E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=51
  0.7800000E+03  0.2126600E+06  0.3667827E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=52
  0.7950000E+03  0.2126600E+06  0.3738362E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=53
  0.8100000E+03  0.2126600E+06  0.3808897E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=54
  0.8250000E+03  0.2126600E+06  0.3879432E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=55
  0.8400000E+03  0.2126600E+06  0.3949967E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=56
  0.8550000E+03  0.2126600E+06  0.4020502E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=57
  0.8700000E+03  0.2126600E+06  0.4091037E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=58
  0.8850000E+03  0.2126600E+06  0.4161572E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=59
  0.9000000E+03  0.2126600E+06  0.4232108E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=60
  0.9150000E+03  0.2126600E+06  0.4302643E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=61
  0.9300000E+03  0.2126600E+06  0.4373178E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=62
  0.9450000E+03  0.2126600E+06  0.4443713E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=63
  0.9600000E+03  0.2126600E+06  0.4514248E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=64
  0.9750000E+03  0.2126600E+06  0.4584783E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=65
  0.9900000E+03  0.2126600E+06  0.4655318E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=66
  0.1005000E+04  0.2126600E+06  0.4725853E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=67
  0.1020000E+04  0.2126600E+06  0.4796389E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=68
  0.1035000E+04  0.2126600E+06  0.4866924E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=69
  0.1050000E+04  0.2126600E+06  0.4937459E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=70
  0.1065000E+04  0.2126600E+06  0.5007994E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=71
  0.1080000E+04  0.2126600E+06  0.5078529E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=72
  0.1095000E+04  0.2126600E+06  0.5149064E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=73
  0.1110000E+04  0.2126600E+06  0.5219599E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=74
  0.1125000E+04  0.2126600E+06  0.5290134E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=75
  0.1140000E+04  0.2126600E+06  0.5360670E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=76
  0.1155000E+04  0.2126600E+06  0.5431205E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=77
  0.1170000E+04  0.2126600E+06  0.5501740E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=78
  0.1185000E+04  0.2126600E+06  0.5572275E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=79
  0.1200000E+04  0.2126600E+06  0.5642810E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=80
  0.1215000E+04  0.2126600E+06  0.5713345E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=81
  0.1230000E+04  0.2126600E+06  0.5783880E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=82
  0.1245000E+04  0.2126600E+06  0.5854415E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=83
  0.1260000E+04  0.2126600E+06  0.5924951E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=84
  0.1275000E+04  0.2126600E+06  0.5995486E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=85
  0.1290000E+04  0.2126600E+06  0.6066021E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=86
  0.1305000E+04  0.2126600E+06  0.6136556E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=87
  0.1320000E+04  0.2126600E+06  0.6207091E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=88
  0.1335000E+04  0.2126600E+06  0.6277626E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=89
  0.1350000E+04  0.2126600E+06  0.6348161E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=90
  0.1365000E+04  0.2126600E+06  0.6418697E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=91
  0.1380000E+04  0.2126600E+06  0.6489232E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=92
  0.1395000E+04  0.2126600E+06  0.6559767E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=93
  0.1410000E+04  0.2126600E+06  0.6630302E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=94
  0.1425000E+04  0.2126600E+06  0.6700837E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=95
  0.1440000E+04  0.2126600E+06  0.6771372E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=96
  0.1455000E+04  0.2126600E+06  0.6841907E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=97
  0.1470000E+04  0.2126600E+06  0.6912442E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=98
  0.1485000E+04  0.2126600E+06  0.6982978E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=99
  0.1500000E+04  0.2126600E+06  0.7053513E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=100
  0.1500000E+04  0.1772167E+06  0.8464215E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=101
  0.1500000E+04  0.1519000E+06  0.9874918E-02                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=102
  0.1500000E+04  0.1329125E+06  0.1128562E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=103
  0.1500000E+04  0.1181445E+06  0.1269632E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=104
  0.1500000E+04  0.1063300E+06  0.1410703E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=105
  0.1500000E+04  0.9666365E+05  0.1551773E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=106
  0.1500000E+04  0.8860835E+05  0.1692843E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=107
  0.1500000E+04  0.8179232E+05  0.1833913E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=108
  0.1500000E+04  0.7595001E+05  0.1974984E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=109
  0.1500000E+04  0.7088668E+05  0.2116054E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=110
  0.1500000E+04  0.6645626E+05  0.2257124E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=111
  0.1500000E+04  0.6254707E+05  0.2398194E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=112
  0.1500000E+04  0.5907224E+05  0.2539265E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=113
  0.1500000E+04  0.5596317E+05  0.2680335E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=114
  0.1500000E+04  0.5316502E+05  0.2821405E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=115
  0.1500000E+04  0.5063335E+05  0.2962475E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=116
  0.1500001E+04  0.4833183E+05  0.3103546E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=117
  0.1500001E+04  0.4623045E+05  0.3244616E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=118
  0.1500001E+04  0.4430418E+05  0.3385686E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=119
  0.1500001E+04  0.4253202E+05  0.3526756E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=120
  0.1500001E+04  0.4089617E+05  0.3667827E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=121
  0.1500001E+04  0.3938150E+05  0.3808897E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=122
  0.1500001E+04  0.3797502E+05  0.3949967E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=123
  0.1500001E+04  0.3666553E+05  0.4091037E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=124
  0.1500001E+04  0.3544335E+05  0.4232108E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=125
  0.1500001E+04  0.3430002E+05  0.4373178E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=126
  0.1500001E+04  0.3322814E+05  0.4514248E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=127
  0.1500001E+04  0.3222123E+05  0.4655318E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=128
  0.1500001E+04  0.3127355E+05  0.4796389E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=129
  0.1500001E+04  0.3038002E+05  0.4937459E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=130
  0.1500001E+04  0.2953613E+05  0.5078529E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=131
  0.1500001E+04  0.2873786E+05  0.5219599E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=132
  0.1500001E+04  0.2798160E+05  0.5360670E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=133
  0.1500001E+04  0.2726412E+05  0.5501740E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=134
  0.1500001E+04  0.2658252E+05  0.5642810E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=135
  0.1500001E+04  0.2593417E+05  0.5783880E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=136
  0.1500001E+04  0.2531669E+05  0.5924951E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=137
  0.1500001E+04  0.2472793E+05  0.6066021E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=138
  0.1500001E+04  0.2416593E+05  0.6207091E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=139
  0.1500001E+04  0.2362891E+05  0.6348161E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=140
  0.1500001E+04  0.2311524E+05  0.6489232E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=141
  0.1500001E+04  0.2262342E+05  0.6630302E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=142
  0.1500001E+04  0.2215210E+05  0.6771372E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=143
  0.1500001E+04  0.2170002E+05  0.6912442E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=144
  0.1500001E+04  0.2126602E+05  0.7053513E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=145
  0.1500001E+04  0.2084904E+05  0.7194583E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=146
  0.1500001E+04  0.2044810E+05  0.7335653E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=147
  0.1500001E+04  0.2006228E+05  0.7476723E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=148
  0.1500001E+04  0.1969076E+05  0.7617794E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=149
  0.1500001E+04  0.1933275E+05  0.7758864E-01                                                           Line 5a : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=150
    0                                                                                                   Line 6 : number of output p-y curves
    3  126    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.5927951E-01  0.1032894E-08  0.1000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.5699578E-01  0.2114186E+02  0.1000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.5471604E-01  0.4228174E+02  0.1000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.5244424E-01  0.6341763E+02  0.1000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.5018437E-01  0.8454757E+02  0.1000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.4794041E-01  0.1056695E+03  0.9893613E+02 -0.1063872E+02  0.2126510E+06              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.4571633E-01  0.1263560E+03  0.9667575E+02 -0.1196503E+02  0.2126510E+06              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.4351601E-01  0.1465521E+03  0.9414969E+02 -0.1329566E+02  0.2126510E+06              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.4134326E-01  0.1662025E+03  0.9135745E+02 -0.1462667E+02  0.2126510E+06              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.3920177E-01  0.1852522E+03  0.8829939E+02 -0.1595401E+02  0.2126510E+06              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.3709512E-01  0.2036463E+03  0.8497663E+02 -0.1727350E+02  0.2126510E+06              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.3502679E-01  0.2213303E+03  0.8139120E+02 -0.1858084E+02  0.2126510E+06              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.3300008E-01  0.2382503E+03  0.7754596E+02 -0.1987159E+02  0.2126510E+06              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.3101820E-01  0.2543530E+03  0.7344468E+02 -0.2114121E+02  0.2126510E+06              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.2908415E-01  0.2695861E+03  0.6909205E+02 -0.2238502E+02  0.2126510E+06              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.2720082E-01  0.2838985E+03  0.6449373E+02 -0.2359821E+02  0.2126510E+06              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.2537088E-01  0.2972402E+03  0.5965632E+02 -0.2477584E+02  0.2126510E+06              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.2359686E-01  0.3095630E+03  0.5458745E+02 -0.2591286E+02  0.2126510E+06              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.2188107E-01  0.3208201E+03  0.4929576E+02 -0.2700405E+02  0.2126510E+06              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.2022562E-01  0.3309669E+03  0.4379095E+02 -0.2804408E+02  0.2126510E+06              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.1863243E-01  0.3399608E+03  0.3808380E+02 -0.2902745E+02  0.2126510E+06              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.1710319E-01  0.3477617E+03  0.3218620E+02 -0.2994852E+02  0.2126510E+06              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.1563936E-01  0.3543318E+03  0.2611120E+02 -0.3080147E+02  0.2126510E+06              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.1424219E-01  0.3596366E+03  0.1987302E+02 -0.3158031E+02  0.2126510E+06              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.1291266E-01  0.3636444E+03  0.1348711E+02 -0.3227883E+02  0.2126510E+06              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.1165153E-01  0.3663268E+03  0.6970165E+01 -0.3289059E+02  0.2126510E+06              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.1045931E-01  0.3676591E+03  0.3402190E+00 -0.3340887E+02  0.2126510E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.9336244E-02  0.3676205E+03 -0.6383330E+01 -0.3382662E+02  0.2126510E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.8282330E-02  0.3661943E+03 -0.1317963E+02 -0.3413638E+02  0.2126510E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.7297298E-02  0.3633682E+03 -0.2002629E+02 -0.3433019E+02  0.2126510E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.6380617E-02  0.3591346E+03 -0.2689924E+02 -0.3439939E+02  0.2126510E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01  0.5531489E-02  0.3534914E+03 -0.3377263E+02 -0.3433448E+02  0.2126510E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01  0.4748853E-02  0.3464415E+03 -0.4061855E+02 -0.3412473E+02  0.2126510E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.4031384E-02  0.3379940E+03 -0.4734481E+02 -0.3313787E+02  0.2126510E+06              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01  0.3377491E-02  0.3281892E+03 -0.5385295E+02 -0.3194351E+02  0.2126510E+06              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01  0.2785332E-02  0.3170758E+03 -0.6010932E+02 -0.3062022E+02  0.2126510E+06              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.2252815E-02  0.3047078E+03 -0.6608664E+02 -0.2915293E+02  0.2126510E+06              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01  0.1777615E-02  0.2911450E+03 -0.7175390E+02 -0.2751964E+02  0.2126510E+06              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01  0.1357179E-02  0.2764541E+03 -0.7707450E+02 -0.2568643E+02  0.2126510E+06              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01  0.9887443E-03  0.2607097E+03 -0.8200285E+02 -0.2359706E+02  0.2126510E+06              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01  0.6693498E-03  0.2439969E+03 -0.8647736E+02 -0.2114802E+02  0.2126510E+06              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01  0.3958515E-03  0.2264152E+03 -0.9040355E+02 -0.1811390E+02  0.2126510E+06              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01  0.1649422E-03  0.2080876E+03 -0.9359529E+02 -0.1380344E+02  0.2126510E+06              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01 -0.2682538E-04  0.1891884E+03 -0.9420830E+02  0.7673269E+01  0.2126510E+06              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01 -0.1830064E-03  0.1705783E+03 -0.9195550E+02  0.1485478E+02  0.2126510E+06              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01 -0.3071013E-03  0.1525463E+03 -0.8867036E+02  0.1799656E+02  0.2126510E+06              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01 -0.4025020E-03  0.1352199E+03 -0.8486336E+02  0.2007344E+02  0.2126510E+06              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01 -0.4724676E-03  0.1186837E+03 -0.8069829E+02  0.2157732E+02  0.2126510E+06              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01 -0.5201086E-03  0.1029994E+03 -0.7627074E+02  0.2269812E+02  0.2126510E+06              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01 -0.5483753E-03  0.8821334E+02 -0.7164777E+02  0.2353162E+02  0.2126510E+06              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02 -0.5600489E-03  0.7436026E+02 -0.6688125E+02  0.2413353E+02  0.2126510E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.5577352E-03  0.6146552E+02 -0.6201396E+02  0.2453941E+02  0.2126510E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02 -0.5438598E-03  0.4954658E+02 -0.5708268E+02  0.2477339E+02  0.2126510E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02 -0.5206645E-03  0.3861391E+02 -0.5212007E+02  0.2485267E+02  0.2126510E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.4902060E-03  0.2867172E+02 -0.4715581E+02  0.2478997E+02  0.2126510E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02 -0.4543542E-03  0.1971843E+02 -0.4221732E+02  0.2459492E+02  0.2126510E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02 -0.4147933E-03  0.1174709E+02 -0.3733032E+02  0.2427504E+02  0.2126510E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02 -0.3730229E-03  0.4745638E+01 -0.3251920E+02  0.2383623E+02  0.2126510E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02 -0.3303597E-03 -0.1302808E+01 -0.2780726E+02  0.2328315E+02  0.2126510E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02 -0.2879416E-03 -0.6419806E+01 -0.2321700E+02  0.2261943E+02  0.2126510E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.2467311E-03 -0.1063142E+02 -0.1877028E+02  0.2184776E+02  0.2126510E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02 -0.2075204E-03 -0.1396813E+02 -0.1448853E+02  0.2096976E+02  0.2126510E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02 -0.1709371E-03 -0.1646473E+02 -0.1039298E+02  0.1998578E+02  0.2126510E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.1374508E-03 -0.1816035E+02 -0.6504972E+01  0.1889426E+02  0.2126510E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02 -0.1073805E-03 -0.1909850E+02 -0.2846488E+01  0.1769059E+02  0.2126510E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02 -0.8090273E-04 -0.1932722E+02  0.5590464E+00  0.1636475E+02  0.2126510E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.5806040E-04 -0.1889954E+02  0.3685143E+01  0.1489621E+02  0.2126510E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.3877311E-04 -0.1787423E+02  0.6498934E+01  0.1324170E+02  0.2126510E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.2284799E-04 -0.1631757E+02  0.8953079E+01  0.1129975E+02  0.2126510E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.9992237E-05 -0.1430739E+02  0.1095925E+02  0.8761942E+01  0.2126510E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02  0.1722763E-06 -0.1194538E+02  0.1168218E+02 -0.1532668E+01  0.2126510E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02  0.8089843E-05 -0.9643561E+01  0.1070286E+02 -0.8260509E+01  0.2126510E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02  0.1419344E-04 -0.7671251E+01  0.8859490E+01 -0.1017317E+02  0.2126510E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02  0.1885406E-04 -0.6105147E+01  0.6704135E+01 -0.1138037E+02  0.2126510E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02  0.2236630E-04 -0.4993684E+01  0.4341271E+01 -0.1224827E+02  0.2126510E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02  0.2493921E-04 -0.4371681E+01  0.3025167E+01 -0.9127752E+00  0.2126510E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02  0.2668981E-04 -0.3785779E+01  0.2835554E+01 -0.9833593E+00  0.2126510E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02  0.2772829E-04 -0.3238854E+01  0.2634379E+01 -0.1028387E+01  0.2126510E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02  0.2815754E-04 -0.2732761E+01  0.2426422E+01 -0.1051177E+01  0.2126510E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02  0.2807275E-04 -0.2268458E+01  0.2215819E+01 -0.1054862E+01  0.2126510E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02  0.2756126E-04 -0.1846135E+01  0.2006096E+01 -0.1042367E+01  0.2126510E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02  0.2670252E-04 -0.1465334E+01  0.1800219E+01 -0.1016405E+01  0.2126510E+06              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02  0.2556813E-04 -0.1125051E+01  0.1600632E+01 -0.9794641E+00  0.2126510E+06              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02  0.2422213E-04 -0.8238414E+00  0.1409304E+01 -0.9338115E+00  0.2126510E+06              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02  0.2272116E-04 -0.5599063E+00  0.1227774E+01 -0.8814901E+00  0.2126510E+06              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02  0.2111487E-04 -0.3311782E+00  0.1057193E+01 -0.8243245E+00  0.2126510E+06              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02  0.1944628E-04 -0.1353919E+00  0.8983673E+00 -0.7639278E+00  0.2126510E+06              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02  0.1775223E-04  0.2985006E-01  0.7518035E+00 -0.7017102E+00  0.2126510E+06              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.1606379E-04  0.1670208E+00  0.6177435E+00 -0.6388892E+00  0.2126510E+06              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.1440677E-04  0.2786202E+00  0.4962045E+00 -0.5765014E+00  0.2126510E+06              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.1280216E-04  0.3671334E+00  0.3870128E+00 -0.5154150E+00  0.2126510E+06              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02  0.1126661E-04  0.4349954E+00  0.2898371E+00 -0.4563426E+00  0.2126510E+06              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02  0.9812877E-05  0.4845629E+00  0.2042173E+00 -0.3998551E+00  0.2126510E+06              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02  0.8450293E-05  0.5180905E+00  0.1295924E+00 -0.3463944E+00  0.2126510E+06              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02  0.7185164E-05  0.5377137E+00  0.6532417E-01 -0.2962874E+00  0.2126510E+06              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02  0.6021179E-05  0.5454347E+00  0.1071958E-01 -0.2497585E+00  0.2126510E+06              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02  0.4959792E-05  0.5431142E+00 -0.3495051E-01 -0.2069423E+00  0.2126510E+06              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02  0.4000565E-05  0.5324648E+00 -0.7243431E-01 -0.1678957E+00  0.2126510E+06              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02  0.3141495E-05  0.5150496E+00 -0.1024848E+00 -0.1326088E+00  0.2126510E+06              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02  0.2379308E-05  0.4922816E+00 -0.1258472E+00 -0.1010159E+00  0.2126510E+06              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02  0.1709719E-05  0.4654266E+00 -0.1432493E+00 -0.7300499E-01  0.2126510E+06              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2020000E+02  0.1127678E-05  0.4356076E+00 -0.1553925E+00 -0.4842698E-01  0.2126510E+06              Line 10(102) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2040000E+02  0.6275748E-06  0.4038107E+00 -0.1629456E+00 -0.2710370E-01  0.2126510E+06              Line 10(103) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2060000E+02  0.2034295E-06  0.3708915E+00 -0.1665395E+00 -0.8835348E-02  0.2126510E+06              Line 10(104) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2080000E+02 -0.1509506E-06  0.3375841E+00 -0.1667637E+00  0.6592917E-02  0.2126510E+06              Line 10(105) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+02 -0.4418305E-06  0.3045087E+00 -0.1641639E+00  0.1940519E-01  0.2126510E+06              Line 10(106) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2120000E+02 -0.6754318E-06  0.2721808E+00 -0.1592404E+00  0.2982977E-01  0.2126510E+06              Line 10(107) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2140000E+02 -0.8578355E-06  0.2410205E+00 -0.1524480E+00  0.3809476E-01  0.2126510E+06              Line 10(108) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+02 -0.9949028E-06  0.2113613E+00 -0.1441961E+00  0.4442440E-01  0.2126510E+06              Line 10(109) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2180000E+02 -0.1092213E-05  0.1834593E+00 -0.1348500E+00  0.4903598E-01  0.2126510E+06              Line 10(110) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+02 -0.1155014E-05  0.1575014E+00 -0.1247327E+00  0.5213732E-01  0.2126510E+06              Line 10(111) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2220000E+02 -0.1188188E-05  0.1336142E+00 -0.1141265E+00  0.5392474E-01  0.2126510E+06              Line 10(112) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2240000E+02 -0.1196230E-05  0.1118714E+00 -0.1032759E+00  0.5458158E-01  0.2126510E+06              Line 10(113) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2260000E+02 -0.1183228E-05  0.9230136E-01 -0.9238999E-01  0.5427705E-01  0.2126510E+06              Line 10(114) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2280000E+02 -0.1152865E-05  0.7489372E-01 -0.8164573E-01  0.5316551E-01  0.2126510E+06              Line 10(115) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+02 -0.1108413E-05  0.5960566E-01 -0.7119058E-01  0.5138605E-01  0.2126510E+06              Line 10(116) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2320000E+02 -0.1052750E-05  0.4636743E-01 -0.6114574E-01  0.4906238E-01  0.2126510E+06              Line 10(117) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+02 -0.9883653E-06  0.3508734E-01 -0.5160920E-01  0.4630294E-01  0.2126510E+06              Line 10(118) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2360000E+02 -0.9173804E-06  0.2565607E-01 -0.4265878E-01  0.4320128E-01  0.2126510E+06              Line 10(119) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2380000E+02 -0.8415695E-06  0.1795043E-01 -0.3435500E-01  0.3983653E-01  0.2126510E+06              Line 10(120) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+02 -0.7623821E-06  0.1183657E-01 -0.2674393E-01  0.3627414E-01  0.2126510E+06              Line 10(121) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2420000E+02 -0.6809682E-06  0.7172558E-02 -0.1985986E-01  0.3256663E-01  0.2126510E+06              Line 10(122) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2440000E+02 -0.5982052E-06  0.3810538E-02 -0.1372774E-01  0.2875453E-01  0.2126510E+06              Line 10(123) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2460000E+02 -0.5147254E-06  0.1598340E-02 -0.8365547E-02  0.2486741E-01  0.2126510E+06              Line 10(124) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2480000E+02 -0.4309449E-06  0.3806887E-03 -0.3786309E-02  0.2092496E-01  0.2126510E+06              Line 10(125) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+02 -0.3470929E-06  0.0000000E+00  0.0000000E+00  0.1693813E-01  0.2126510E+06              Line 10(126) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.2033205E+00 -0.5902251E-09  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.1966811E+00  0.4331968E+02  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.1900499E+00  0.8663529E+02  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.1834350E+00  0.1299427E+03  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.1768445E+00  0.1732380E+03  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.1702866E+00  0.2165169E+03  0.1989644E+03 -0.1035586E+02  0.2126510E+06              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.1637694E+00  0.2593613E+03  0.1967124E+03 -0.1216442E+02  0.2126510E+06              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.1573011E+00  0.3016947E+03  0.1940872E+03 -0.1408735E+02  0.2126510E+06              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.1508894E+00  0.3434362E+03  0.1910664E+03 -0.1612116E+02  0.2126510E+06              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.1445424E+00  0.3845005E+03  0.1876280E+03 -0.1826211E+02  0.2126510E+06              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.1382677E+00  0.4247982E+03  0.1837512E+03 -0.2050618E+02  0.2126510E+06              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.1320729E+00  0.4642358E+03  0.1794157E+03 -0.2284907E+02  0.2126510E+06              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.1259654E+00  0.5027156E+03  0.1746021E+03 -0.2528620E+02  0.2126510E+06              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.1199525E+00  0.5401368E+03  0.1692923E+03 -0.2781274E+02  0.2126510E+06              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.1140412E+00  0.5763947E+03  0.1634686E+03 -0.3042357E+02  0.2126510E+06              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.1082383E+00  0.6113813E+03  0.1571149E+03 -0.3311336E+02  0.2126510E+06              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.1025504E+00  0.6449860E+03  0.1502159E+03 -0.3587658E+02  0.2126510E+06              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.9698388E-01  0.6770949E+03  0.1427575E+03 -0.3870749E+02  0.2126510E+06              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.9154467E-01  0.7075919E+03  0.1347268E+03 -0.4160020E+02  0.2126510E+06              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.8623857E-01  0.7363583E+03  0.1261119E+03 -0.4454869E+02  0.2126510E+06              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.8107098E-01  0.7632735E+03  0.1169181E+03 -0.4738852E+02  0.2126510E+06              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.7604696E-01  0.7882214E+03  0.1072546E+03 -0.4924655E+02  0.2126510E+06              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.7117121E-01  0.8111252E+03  0.9722573E+02 -0.5104252E+02  0.2126510E+06              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.6644803E-01  0.8319111E+03  0.8684452E+02 -0.5276958E+02  0.2126510E+06              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.6188133E-01  0.8505080E+03  0.7612549E+02 -0.5442074E+02  0.2126510E+06              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.5747462E-01  0.8668480E+03  0.6508453E+02 -0.5598881E+02  0.2126510E+06              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.5323096E-01  0.8808670E+03  0.5373902E+02 -0.5746639E+02  0.2126510E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.4915299E-01  0.8925044E+03  0.4210779E+02 -0.5884587E+02  0.2126510E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.4524291E-01  0.9017041E+03  0.3021126E+02 -0.6011942E+02  0.2126510E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.4150244E-01  0.9084142E+03  0.1807143E+02 -0.6127891E+02  0.2126510E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.3793284E-01  0.9125877E+03  0.5711944E+01 -0.6231593E+02  0.2126510E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01  0.3453490E-01  0.9141828E+03 -0.6841821E+01 -0.6322172E+02  0.2126510E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01  0.3130892E-01  0.9131630E+03 -0.1956270E+02 -0.6398708E+02  0.2126510E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.2825471E-01  0.9094978E+03 -0.3230302E+02 -0.6341610E+02  0.2126510E+06              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01  0.2537157E-01  0.9032104E+03 -0.4490061E+02 -0.6255985E+02  0.2126510E+06              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01  0.2265834E-01  0.8943357E+03 -0.5731479E+02 -0.6158190E+02  0.2126510E+06              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.2011332E-01  0.8829136E+03 -0.6952074E+02 -0.6047763E+02  0.2126510E+06              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01  0.1773439E-01  0.8689894E+03 -0.8149267E+02 -0.5924163E+02  0.2126510E+06              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01  0.1551891E-01  0.8526138E+03 -0.9320357E+02 -0.5786741E+02  0.2126510E+06              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01  0.1346381E-01  0.8338433E+03 -0.1046250E+03 -0.5634700E+02  0.2126510E+06              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01  0.1156556E-01  0.8127405E+03 -0.1157268E+03 -0.5467041E+02  0.2126510E+06              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01  0.9820186E-02  0.7893744E+03 -0.1264763E+03 -0.5282474E+02  0.2126510E+06              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01  0.8223295E-02  0.7638211E+03 -0.1368380E+03 -0.5079297E+02  0.2126510E+06              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01  0.6770079E-02  0.7361642E+03 -0.1467725E+03 -0.4855173E+02  0.2126510E+06              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.5455338E-02  0.7064960E+03 -0.1562345E+03 -0.4606783E+02  0.2126510E+06              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.4273489E-02  0.6749187E+03 -0.1651704E+03 -0.4329167E+02  0.2126510E+06              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.3218594E-02  0.6415463E+03 -0.1735140E+03 -0.4014438E+02  0.2126510E+06              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01  0.2284375E-02  0.6065077E+03 -0.1811774E+03 -0.3648895E+02  0.2126510E+06              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.1464241E-02  0.5699525E+03 -0.1880315E+03 -0.3205238E+02  0.2126510E+06              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01  0.7513155E-03  0.5320616E+03 -0.1938505E+03 -0.2613769E+02  0.2126510E+06              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02  0.1384719E-03  0.4930752E+03 -0.1979793E+03 -0.1515000E+02  0.2126510E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.3816234E-03  0.4534364E+03 -0.1973319E+03  0.2162385E+02  0.2126510E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02 -0.8164266E-03  0.4146199E+03 -0.1923328E+03  0.2836650E+02  0.2126510E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02 -0.1173239E-02  0.3768990E+03 -0.1862379E+03  0.3258329E+02  0.2126510E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.1459156E-02  0.3404461E+03 -0.1794134E+03  0.3566123E+02  0.2126510E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02 -0.1681035E-02  0.3053876E+03 -0.1720432E+03  0.3804095E+02  0.2126510E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02 -0.1845470E-02  0.2718220E+03 -0.1642464E+03  0.3992654E+02  0.2126510E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02 -0.1958775E-02  0.2398279E+03 -0.1561107E+03  0.4143117E+02  0.2126510E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02 -0.2026967E-02  0.2094684E+03 -0.1477051E+03  0.4262487E+02  0.2126510E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02 -0.2055759E-02  0.1807943E+03 -0.1390872E+03  0.4355432E+02  0.2126510E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.2050542E-02  0.1538454E+03 -0.1303065E+03  0.4425238E+02  0.2126510E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02 -0.2016387E-02  0.1286520E+03 -0.1214069E+03  0.4474325E+02  0.2126510E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02 -0.1958033E-02  0.1052363E+03 -0.1124281E+03  0.4504537E+02  0.2126510E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.1879883E-02  0.8361257E+02 -0.1034062E+03  0.4517326E+02  0.2126510E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02 -0.1786006E-02  0.6378785E+02 -0.9437500E+02  0.4513869E+02  0.2126510E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02 -0.1680130E-02  0.4576269E+02 -0.8536599E+02  0.4495145E+02  0.2126510E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.1565646E-02  0.2953128E+02 -0.7640885E+02  0.4461992E+02  0.2126510E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.1445607E-02  0.1508189E+02 -0.6753171E+02  0.4415143E+02  0.2126510E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.1322731E-02  0.2397137E+01 -0.5876132E+02  0.4355249E+02  0.2126510E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.1199404E-02 -0.8545741E+01 -0.5012317E+02  0.4282904E+02  0.2126510E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02 -0.1077685E-02 -0.1777465E+02 -0.4164162E+02  0.4198645E+02  0.2126510E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02 -0.9593089E-03 -0.2532244E+02 -0.3334002E+02  0.4102957E+02  0.2126510E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.8456963E-03 -0.3122666E+02 -0.2524081E+02  0.3996254E+02  0.2126510E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.7379574E-03 -0.3552943E+02 -0.1736570E+02  0.3878855E+02  0.2126510E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.6369017E-03 -0.3827733E+02 -0.9735920E+01  0.3750921E+02  0.2126510E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.5430460E-03 -0.3952126E+02 -0.3997450E+01  0.1987548E+02  0.2126510E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02 -0.4566243E-03 -0.3996645E+02 -0.3275147E+00  0.1682387E+02  0.2126510E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.3777204E-03 -0.3973493E+02  0.2755762E+01  0.1400889E+02  0.2126510E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.3062907E-03 -0.3893931E+02  0.5300096E+01  0.1143444E+02  0.2126510E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.2421855E-03 -0.3768266E+02  0.7353576E+01  0.9100364E+01  0.2126510E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.1851685E-03 -0.3605844E+02  0.8963920E+01  0.7003074E+01  0.2126510E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.1349342E-03 -0.3415071E+02  0.1017784E+02  0.5136135E+01  0.2126510E+06              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02 -0.9112366E-04 -0.3203433E+02  0.1104053E+02  0.3490765E+01  0.2126510E+06              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.5333883E-04 -0.2977530E+02  0.1159524E+02  0.2056318E+01  0.2126510E+06              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.2115478E-04 -0.2743122E+02  0.1188294E+02  0.8207207E+00  0.2126510E+06              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02  0.5869416E-05 -0.2505173E+02  0.1194210E+02 -0.2291420E+00  0.2126510E+06              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02  0.2818134E-04 -0.2267904E+02  0.1180848E+02 -0.1107076E+01  0.2126510E+06              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02  0.4622730E-04 -0.2034851E+02  0.1151504E+02 -0.1827273E+01  0.2126510E+06              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.6044567E-04 -0.1808916E+02  0.1109191E+02 -0.2404045E+01  0.2126510E+06              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.7126143E-04 -0.1592426E+02  0.1056635E+02 -0.2851598E+01  0.2126510E+06              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.7908182E-04 -0.1387194E+02  0.9962806E+01 -0.3183834E+01  0.2126510E+06              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02  0.8429288E-04 -0.1194566E+02  0.9303002E+01 -0.3414199E+01  0.2126510E+06              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02  0.8725693E-04 -0.1015482E+02  0.8606028E+01 -0.3555546E+01  0.2126510E+06              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02  0.8831085E-04 -0.8505256E+01  0.7888469E+01 -0.3620038E+01  0.2126510E+06              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02  0.8776492E-04 -0.6999690E+01  0.7164558E+01 -0.3619074E+01  0.2126510E+06              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02  0.8590233E-04 -0.5638229E+01  0.6446328E+01 -0.3563229E+01  0.2126510E+06              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02  0.8297918E-04 -0.4418766E+01  0.5743783E+01 -0.3462223E+01  0.2126510E+06              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02  0.7922486E-04 -0.3337377E+01  0.5065069E+01 -0.3324909E+01  0.2126510E+06              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02  0.7484277E-04 -0.2388670E+01  0.4416652E+01 -0.3159263E+01  0.2126510E+06              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02  0.7001137E-04 -0.1566109E+01  0.3803486E+01 -0.2972403E+01  0.2126510E+06              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02  0.6488538E-04 -0.8622971E+00  0.3229185E+01 -0.2770606E+01  0.2126510E+06              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2020000E+02  0.5959719E-04 -0.2692281E+00  0.2696190E+01 -0.2559342E+01  0.2126510E+06              Line 10(102) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2040000E+02  0.5425835E-04  0.2214925E+00  0.2205925E+01 -0.2343310E+01  0.2126510E+06              Line 10(103) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2060000E+02  0.4896118E-04  0.6184598E+00  0.1758946E+01 -0.2126482E+01  0.2126510E+06              Line 10(104) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2080000E+02  0.4378035E-04  0.9303098E+00  0.1355082E+01 -0.1912150E+01  0.2126510E+06              Line 10(105) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+02  0.3877451E-04  0.1165586E+01  0.9935698E+00 -0.1702976E+01  0.2126510E+06              Line 10(106) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2120000E+02  0.3398791E-04  0.1332634E+01  0.6731680E+00 -0.1501042E+01  0.2126510E+06              Line 10(107) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2140000E+02  0.2945199E-04  0.1439515E+01  0.3922734E+00 -0.1307904E+01  0.2126510E+06              Line 10(108) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+02  0.2518684E-04  0.1493944E+01  0.1490187E+00 -0.1124643E+01  0.2126510E+06              Line 10(109) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2180000E+02  0.2120270E-04  0.1503247E+01 -0.5863717E-01 -0.9519165E+00  0.2126510E+06              Line 10(110) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+02  0.1750133E-04  0.1474332E+01 -0.2328298E+00 -0.7900100E+00  0.2126510E+06              Line 10(111) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2220000E+02  0.1407728E-04  0.1413678E+01 -0.3757192E+00 -0.6388833E+00  0.2126510E+06              Line 10(112) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2240000E+02  0.1091915E-04  0.1327335E+01 -0.4894294E+00 -0.4982189E+00  0.2126510E+06              Line 10(113) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2260000E+02  0.8010689E-05  0.1220939E+01 -0.5759979E+00 -0.3674663E+00  0.2126510E+06              Line 10(114) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2280000E+02  0.5331890E-05  0.1099730E+01 -0.6373331E+00 -0.2458854E+00  0.2126510E+06              Line 10(115) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+02  0.2859952E-05  0.9685812E+00 -0.6751804E+00 -0.1325874E+00  0.2126510E+06              Line 10(116) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2320000E+02  0.5702059E-06  0.8320383E+00 -0.6910965E+00 -0.2657388E-01  0.2126510E+06              Line 10(117) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+02 -0.1563032E-05  0.6943541E+00 -0.6864314E+00  0.7322494E-01  0.2126510E+06              Line 10(118) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2360000E+02 -0.3565662E-05  0.5595337E+00 -0.6623175E+00  0.1679141E+00  0.2126510E+06              Line 10(119) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2380000E+02 -0.5463042E-05  0.4313772E+00 -0.6196662E+00  0.2585985E+00  0.2126510E+06              Line 10(120) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+02 -0.7279279E-05  0.3135240E+00 -0.5591715E+00  0.3463481E+00  0.2126510E+06              Line 10(121) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2420000E+02 -0.9036542E-05  0.2094953E+00 -0.4813204E+00  0.4321636E+00  0.2126510E+06              Line 10(122) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2440000E+02 -0.1075440E-04  0.1227334E+00 -0.3864098E+00  0.5169424E+00  0.2126510E+06              Line 10(123) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2460000E+02 -0.1244917E-04  0.5663770E-01 -0.2745711E+00  0.6014442E+00  0.2126510E+06              Line 10(124) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2480000E+02 -0.1413328E-04  0.1459442E-01 -0.1458011E+00  0.6862558E+00  0.2126510E+06              Line 10(125) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+02 -0.1581466E-04  0.0000000E+00  0.0000000E+00  0.7717552E+00  0.2126510E+06              Line 10(126) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  0.5509430E-01 -0.6423908E+03  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.5439150E-01 -0.6020394E+03  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.5357544E-01 -0.5616314E+03  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.5265375E-01 -0.5211706E+03  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.5163402E-01 -0.4806607E+03  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.5052387E-01 -0.4401056E+03  0.1989174E+03 -0.1082649E+02  0.2126510E+06              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.4933095E-01 -0.3999422E+03  0.1966075E+03 -0.1227241E+02  0.2126510E+06              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.4806279E-01 -0.3602321E+03  0.1940059E+03 -0.1374348E+02  0.2126510E+06              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.4672687E-01 -0.3210378E+03  0.1911079E+03 -0.1523584E+02  0.2126510E+06              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.4533057E-01 -0.2824228E+03  0.1879098E+03 -0.1674552E+02  0.2126510E+06              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.4388114E-01 -0.2444510E+03  0.1844084E+03 -0.1826842E+02  0.2126510E+06              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.4238573E-01 -0.2071870E+03  0.1806015E+03 -0.1980031E+02  0.2126510E+06              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.4085134E-01 -0.1706955E+03  0.1764878E+03 -0.2133683E+02  0.2126510E+06              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.3928485E-01 -0.1350415E+03  0.1720668E+03 -0.2287351E+02  0.2126510E+06              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.3769296E-01 -0.1002896E+03  0.1673389E+03 -0.2440575E+02  0.2126510E+06              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.3608220E-01 -0.6650459E+02  0.1623054E+03 -0.2592883E+02  0.2126510E+06              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.3445894E-01 -0.3375045E+02  0.1569687E+03 -0.2743789E+02  0.2126510E+06              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.3282932E-01 -0.2090650E+01  0.1513321E+03 -0.2892797E+02  0.2126510E+06              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.3119931E-01  0.2841223E+02  0.1454000E+03 -0.3039400E+02  0.2126510E+06              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.2957465E-01  0.5769667E+02  0.1391775E+03 -0.3183077E+02  0.2126510E+06              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.2796084E-01  0.8570245E+02  0.1326711E+03 -0.3323297E+02  0.2126510E+06              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.2636315E-01  0.1123709E+03  0.1258883E+03 -0.3459517E+02  0.2126510E+06              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.2478659E-01  0.1376449E+03  0.1188376E+03 -0.3591182E+02  0.2126510E+06              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.2323593E-01  0.1614695E+03  0.1115287E+03 -0.3717728E+02  0.2126510E+06              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.2171564E-01  0.1837918E+03  0.1039724E+03 -0.3838576E+02  0.2126510E+06              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.2022992E-01  0.2045615E+03  0.9618066E+02 -0.3953138E+02  0.2126510E+06              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.1878268E-01  0.2237306E+03  0.8816671E+02 -0.4060815E+02  0.2126510E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.1737753E-01  0.2412543E+03  0.7994490E+02 -0.4160993E+02  0.2126510E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.1601775E-01  0.2570910E+03  0.7153086E+02 -0.4253047E+02  0.2126510E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.1470633E-01  0.2712023E+03  0.6294148E+02 -0.4336339E+02  0.2126510E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.1344593E-01  0.2835535E+03  0.5419492E+02 -0.4410214E+02  0.2126510E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01  0.1223887E-01  0.2941140E+03  0.4531071E+02 -0.4474002E+02  0.2126510E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01  0.1108712E-01  0.3028572E+03  0.3630969E+02 -0.4527012E+02  0.2126510E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.9992349E-02  0.3097611E+03  0.2729804E+02 -0.4484642E+02  0.2126510E+06              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01  0.8955842E-02  0.3148421E+03  0.1839208E+02 -0.4421317E+02  0.2126510E+06              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01  0.7978556E-02  0.3181248E+03  0.9622103E+01 -0.4348657E+02  0.2126510E+06              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.7061110E-02  0.3196383E+03  0.1007047E+01 -0.4266399E+02  0.2126510E+06              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01  0.6203789E-02  0.3194150E+03 -0.7433598E+01 -0.4174246E+02  0.2126510E+06              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01  0.5406550E-02  0.3174921E+03 -0.1567969E+02 -0.4071849E+02  0.2126510E+06              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01  0.4669032E-02  0.3139105E+03 -0.2371033E+02 -0.3958789E+02  0.2126510E+06              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01  0.3990561E-02  0.3087160E+03 -0.3150367E+02 -0.3834547E+02  0.2126510E+06              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01  0.3370160E-02  0.3019585E+03 -0.3903668E+02 -0.3698463E+02  0.2126510E+06              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01  0.2806558E-02  0.2936933E+03 -0.4628481E+02 -0.3549668E+02  0.2126510E+06              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01  0.2298200E-02  0.2839806E+03 -0.5322145E+02 -0.3386978E+02  0.2126510E+06              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.1843260E-02  0.2728864E+03 -0.5981714E+02 -0.3208714E+02  0.2126510E+06              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.1439649E-02  0.2604830E+03 -0.6603824E+02 -0.3012383E+02  0.2126510E+06              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.1085036E-02  0.2468502E+03 -0.7184469E+02 -0.2794062E+02  0.2126510E+06              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01  0.7768562E-03  0.2320765E+03 -0.7718584E+02 -0.2547089E+02  0.2126510E+06              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.5123301E-03  0.2162622E+03 -0.8199172E+02 -0.2258790E+02  0.2126510E+06              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01  0.2884832E-03  0.1995240E+03 -0.8615054E+02 -0.1900033E+02  0.2126510E+06              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02  0.1021671E-03  0.1820071E+03 -0.8941998E+02 -0.1369409E+02  0.2126510E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.4991311E-04  0.1639252E+03 -0.8969267E+02  0.1096723E+02  0.2126510E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02 -0.1711588E-03  0.1462667E+03 -0.8691119E+02  0.1684751E+02  0.2126510E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02 -0.2648914E-03  0.1292682E+03 -0.8324265E+02  0.1983792E+02  0.2126510E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.3343085E-03  0.1130512E+03 -0.7907696E+02  0.2181895E+02  0.2126510E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02 -0.3824605E-03  0.9769623E+02 -0.7457295E+02  0.2322120E+02  0.2126510E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02 -0.4122356E-03  0.8326095E+02 -0.6982845E+02  0.2422382E+02  0.2126510E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02 -0.4263493E-03  0.6978680E+02 -0.6491400E+02  0.2492061E+02  0.2126510E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02 -0.4273359E-03  0.5730290E+02 -0.5988520E+02  0.2536746E+02  0.2126510E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02 -0.4175438E-03  0.4582832E+02 -0.5478840E+02  0.2560053E+02  0.2126510E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.3991313E-03  0.3537344E+02 -0.4966389E+02  0.2564450E+02  0.2126510E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02 -0.3740649E-03  0.2594102E+02 -0.4454776E+02  0.2551688E+02  0.2126510E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02 -0.3441191E-03  0.1752683E+02 -0.3947304E+02  0.2523029E+02  0.2126510E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.3108764E-03  0.1012021E+02 -0.3447063E+02  0.2479378E+02  0.2126510E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02 -0.2757301E-03  0.3704388E+01 -0.2956990E+02  0.2421353E+02  0.2126510E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02 -0.2398869E-03 -0.1743243E+01 -0.2479924E+02  0.2349307E+02  0.2126510E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.2043717E-03 -0.6250987E+01 -0.2018662E+02  0.2263316E+02  0.2126510E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.1700323E-03 -0.9852817E+01 -0.1576020E+02  0.2163106E+02  0.2126510E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.1375462E-03 -0.1258848E+02 -0.1154919E+02  0.2047904E+02  0.2126510E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.1074281E-03 -0.1450379E+02 -0.7585157E+01  0.1916126E+02  0.2126510E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02 -0.8003812E-04 -0.1565130E+02 -0.3904312E+01  0.1764719E+02  0.2126510E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02 -0.5559219E-04 -0.1609144E+02 -0.5519946E+00  0.1587599E+02  0.2126510E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.3417308E-04 -0.1589503E+02  0.2406771E+01  0.1371167E+02  0.2126510E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.1574386E-04 -0.1514865E+02  0.4853523E+01  0.1075584E+02  0.2126510E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.1641160E-06 -0.1397062E+02  0.6164670E+01  0.2355629E+01  0.2126510E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02  0.1278773E-04 -0.1269705E+02  0.6353430E+01 -0.4680308E+00  0.2126510E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02  0.2335124E-04 -0.1144101E+02  0.6220591E+01 -0.8603529E+00  0.2126510E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02  0.3176267E-04 -0.1021830E+02  0.6016754E+01 -0.1178014E+01  0.2126510E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02  0.3825203E-04 -0.9041756E+01  0.5756151E+01 -0.1428025E+01  0.2126510E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02  0.4304061E-04 -0.7921481E+01  0.5451619E+01 -0.1617294E+01  0.2126510E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02  0.4633916E-04 -0.6865152E+01  0.5114635E+01 -0.1752547E+01  0.2126510E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02  0.4834636E-04 -0.5878280E+01  0.4755354E+01 -0.1840256E+01  0.2126510E+06              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02  0.4924784E-04 -0.4964465E+01  0.4382670E+01 -0.1886586E+01  0.2126510E+06              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02  0.4921550E-04 -0.4125646E+01  0.4004276E+01 -0.1897356E+01  0.2126510E+06              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02  0.4840712E-04 -0.3362334E+01  0.3626740E+01 -0.1878003E+01  0.2126510E+06              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02  0.4696628E-04 -0.2673825E+01  0.3255583E+01 -0.1833563E+01  0.2126510E+06              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02  0.4502249E-04 -0.2058408E+01  0.2895361E+01 -0.1768663E+01  0.2126510E+06              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02  0.4269150E-04 -0.1513544E+01  0.2549743E+01 -0.1687510E+01  0.2126510E+06              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.4007582E-04 -0.1036037E+01  0.2221603E+01 -0.1593896E+01  0.2126510E+06              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.3726526E-04 -0.6221895E+00  0.1913093E+01 -0.1491207E+01  0.2126510E+06              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.3433766E-04 -0.2679313E+00  0.1625729E+01 -0.1382434E+01  0.2126510E+06              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02  0.3135967E-04  0.3105474E-01  0.1360466E+01 -0.1270192E+01  0.2126510E+06              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02  0.2838751E-04  0.2792302E+00  0.1117773E+01 -0.1156734E+01  0.2126510E+06              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02  0.2546788E-04  0.4811100E+00  0.8977020E+00 -0.1043979E+01  0.2126510E+06              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02  0.2263875E-04  0.6411854E+00  0.6999509E+00 -0.9335314E+00  0.2126510E+06              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02  0.1993022E-04  0.7638592E+00  0.5239272E+00 -0.8267057E+00  0.2126510E+06              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02  0.1736538E-04  0.8533929E+00  0.3688013E+00 -0.7245532E+00  0.2126510E+06              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02  0.1496106E-04  0.9138643E+00  0.2335574E+00 -0.6278860E+00  0.2126510E+06              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02  0.1272865E-04  0.9491342E+00  0.1170386E+00 -0.5373016E+00  0.2126510E+06              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02  0.1067476E-04  0.9628229E+00  0.1798771E-01 -0.4532077E+00  0.2126510E+06              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02  0.8801987E-05  0.9582927E+00 -0.6491754E-01 -0.3758448E+00  0.2126510E+06              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2020000E+02  0.7109467E-05  0.9386385E+00 -0.1330329E+00 -0.3053090E+00  0.2126510E+06              Line 10(102) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2040000E+02  0.5593508E-05  0.9066837E+00 -0.1877211E+00 -0.2415724E+00  0.2126510E+06              Line 10(103) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2060000E+02  0.4248097E-05  0.8649808E+00 -0.2303286E+00 -0.1845033E+00  0.2126510E+06              Line 10(104) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2080000E+02  0.3065390E-05  0.8158163E+00 -0.2621674E+00 -0.1338840E+00  0.2126510E+06              Line 10(105) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+02  0.2036139E-05  0.7612198E+00 -0.2844985E+00 -0.8942724E-01  0.2126510E+06              Line 10(106) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2120000E+02  0.1150076E-05  0.7029746E+00 -0.2985204E+00 -0.5079194E-01  0.2126510E+06              Line 10(107) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2140000E+02  0.3962425E-06  0.6426316E+00 -0.3053592E+00 -0.1759634E-01  0.2126510E+06              Line 10(108) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+02 -0.2367106E-06  0.5815243E+00 -0.3060619E+00  0.1056960E-01  0.2126510E+06              Line 10(109) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2180000E+02 -0.7602779E-06  0.5207851E+00 -0.3015916E+00  0.3413344E-01  0.2126510E+06              Line 10(110) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+02 -0.1185885E-05  0.4613622E+00 -0.2928252E+00  0.5353084E-01  0.2126510E+06              Line 10(111) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2220000E+02 -0.1524709E-05  0.4040372E+00 -0.2805524E+00  0.6919738E-01  0.2126510E+06              Line 10(112) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2240000E+02 -0.1787532E-05  0.3494421E+00 -0.2654765E+00  0.8156153E-01  0.2126510E+06              Line 10(113) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2260000E+02 -0.1984626E-05  0.2980766E+00 -0.2482164E+00  0.9103875E-01  0.2126510E+06              Line 10(114) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2280000E+02 -0.2125650E-05  0.2503246E+00 -0.2293099E+00  0.9802648E-01  0.2126510E+06              Line 10(115) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+02 -0.2219588E-05  0.2064701E+00 -0.2092173E+00  0.1029001E+00  0.2126510E+06              Line 10(116) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2320000E+02 -0.2274689E-05  0.1667122E+00 -0.1883263E+00  0.1060096E+00  0.2126510E+06              Line 10(117) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+02 -0.2298431E-05  0.1311790E+00 -0.1669576E+00  0.1076769E+00  0.2126510E+06              Line 10(118) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2360000E+02 -0.2297497E-05  0.9994058E-01 -0.1453706E+00  0.1081937E+00  0.2126510E+06              Line 10(119) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2380000E+02 -0.2277765E-05  0.7302048E-01 -0.1237692E+00  0.1078203E+00  0.2126510E+06              Line 10(120) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+02 -0.2244298E-05  0.5040632E-01 -0.1023088E+00  0.1067837E+00  0.2126510E+06              Line 10(121) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2420000E+02 -0.2201349E-05  0.3205876E-01 -0.8110267E-01  0.1052773E+00  0.2126510E+06              Line 10(122) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2440000E+02 -0.2152370E-05  0.1791928E-01 -0.6022893E-01  0.1034601E+00  0.2126510E+06              Line 10(123) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2460000E+02 -0.2100020E-05  0.7916525E-02 -0.3973730E-01  0.1014562E+00  0.2126510E+06              Line 10(124) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2480000E+02 -0.2046181E-05  0.1971268E-02 -0.1965625E-01  0.9935435E-01  0.2126510E+06              Line 10(125) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+02 -0.1991971E-05  0.0000000E+00  0.0000000E+00  0.9720818E-01  0.2126510E+06              Line 10(126) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 3
  0.1000000E+03  0.5927951E-01  0.3676591E+03  0.1000000E+03 -0.1141863E-01                             Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)
  0.2000000E+03  0.2033205E+00  0.9141828E+03  0.2000000E+03 -0.3319682E-01                             Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)
  0.2000000E+03  0.5509430E-01 -0.6423908E+03  0.2000000E+03 -0.3211954E-02                             Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
