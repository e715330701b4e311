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
  0.0000000E+00  0.5927948E-01 -0.3320016E-09  0.1000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.5699576E-01  0.2114186E+02  0.1000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.5471601E-01  0.4228174E+02  0.1000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.5244421E-01  0.6341763E+02  0.1000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.5018435E-01  0.8454757E+02  0.1000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.4794039E-01  0.1056695E+03  0.9893613E+02 -0.1063872E+02  0.2126510E+06              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.4571630E-01  0.1263560E+03  0.9667575E+02 -0.1196503E+02  0.2126510E+06              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.4351598E-01  0.1465520E+03  0.9414968E+02 -0.1329566E+02  0.2126510E+06              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.4134323E-01  0.1662024E+03  0.9135745E+02 -0.1462668E+02  0.2126510E+06              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.3920174E-01  0.1852521E+03  0.8829938E+02 -0.1595402E+02  0.2126510E+06              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.3709510E-01  0.2036463E+03  0.8497663E+02 -0.1727351E+02  0.2126510E+06              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.3502677E-01  0.2213303E+03  0.8139119E+02 -0.1858085E+02  0.2126510E+06              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.3300006E-01  0.2382503E+03  0.7754594E+02 -0.1987161E+02  0.2126510E+06              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.3101818E-01  0.2543530E+03  0.7344466E+02 -0.2114123E+02  0.2126510E+06              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.2908413E-01  0.2695861E+03  0.6909203E+02 -0.2238504E+02  0.2126510E+06              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.2720080E-01  0.2838985E+03  0.6449371E+02 -0.2359823E+02  0.2126510E+06              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.2537087E-01  0.2972402E+03  0.5965630E+02 -0.2477586E+02  0.2126510E+06              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.2359685E-01  0.3095630E+03  0.5458742E+02 -0.2591288E+02  0.2126510E+06              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.2188106E-01  0.3208201E+03  0.4929573E+02 -0.2700407E+02  0.2126510E+06              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.2022561E-01  0.3309669E+03  0.4379091E+02 -0.2804410E+02  0.2126510E+06              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.1863242E-01  0.3399608E+03  0.3808375E+02 -0.2902748E+02  0.2126510E+06              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.1710318E-01  0.3477616E+03  0.3218615E+02 -0.2994855E+02  0.2126510E+06              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.1563935E-01  0.3543318E+03  0.2611115E+02 -0.3080151E+02  0.2126510E+06              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.1424217E-01  0.3596365E+03  0.1987296E+02 -0.3158035E+02  0.2126510E+06              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.1291265E-01  0.3636443E+03  0.1348704E+02 -0.3227887E+02  0.2126510E+06              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.1165152E-01  0.3663267E+03  0.6970089E+01 -0.3289063E+02  0.2126510E+06              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.1045930E-01  0.3676590E+03  0.3401354E+00 -0.3340891E+02  0.2126510E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.9336236E-02  0.3676204E+03 -0.6383422E+01 -0.3382666E+02  0.2126510E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.8282323E-02  0.3661941E+03 -0.1317973E+02 -0.3413643E+02  0.2126510E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.7297291E-02  0.3633680E+03 -0.2002640E+02 -0.3433024E+02  0.2126510E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.6380610E-02  0.3591344E+03 -0.2689937E+02 -0.3439945E+02  0.2126510E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01  0.5531483E-02  0.3534911E+03 -0.3377277E+02 -0.3433455E+02  0.2126510E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01  0.4748848E-02  0.3464412E+03 -0.4061870E+02 -0.3412480E+02  0.2126510E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.4031379E-02  0.3379937E+03 -0.4734498E+02 -0.3313794E+02  0.2126510E+06              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01  0.3377487E-02  0.3281889E+03 -0.5385313E+02 -0.3194359E+02  0.2126510E+06              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01  0.2785328E-02  0.3170755E+03 -0.6010952E+02 -0.3062030E+02  0.2126510E+06              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.2252812E-02  0.3047074E+03 -0.6608685E+02 -0.2915301E+02  0.2126510E+06              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01  0.1777611E-02  0.2911446E+03 -0.7175412E+02 -0.2751972E+02  0.2126510E+06              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01  0.1357175E-02  0.2764536E+03 -0.7707475E+02 -0.2568652E+02  0.2126510E+06              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01  0.9887408E-03  0.2607091E+03 -0.8200311E+02 -0.2359715E+02  0.2126510E+06              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01  0.6693462E-03  0.2439963E+03 -0.8647764E+02 -0.2114811E+02  0.2126510E+06              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01  0.3958476E-03  0.2264145E+03 -0.9040385E+02 -0.1811398E+02  0.2126510E+06              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01  0.1649380E-03  0.2080869E+03 -0.9359560E+02 -0.1380349E+02  0.2126510E+06              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01 -0.2683008E-04  0.1891876E+03 -0.9420860E+02  0.7673446E+01  0.2126510E+06              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01 -0.1830117E-03  0.1705775E+03 -0.9195576E+02  0.1485493E+02  0.2126510E+06              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01 -0.3071074E-03  0.1525454E+03 -0.8867059E+02  0.1799675E+02  0.2126510E+06              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01 -0.4025091E-03  0.1352190E+03 -0.8486355E+02  0.2007367E+02  0.2126510E+06              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01 -0.4724758E-03  0.1186827E+03 -0.8069843E+02  0.2157758E+02  0.2126510E+06              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01 -0.5201182E-03  0.1029984E+03 -0.7627083E+02  0.2269843E+02  0.2126510E+06              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01 -0.5483864E-03  0.8821233E+02 -0.7164779E+02  0.2353198E+02  0.2126510E+06              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02 -0.5600617E-03  0.7435925E+02 -0.6688119E+02  0.2413395E+02  0.2126510E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.5577499E-03  0.6146454E+02 -0.6201381E+02  0.2453988E+02  0.2126510E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02 -0.5438765E-03  0.4954564E+02 -0.5708243E+02  0.2477392E+02  0.2126510E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02 -0.5206835E-03  0.3861303E+02 -0.5211971E+02  0.2485327E+02  0.2126510E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.4902273E-03  0.2867093E+02 -0.4715532E+02  0.2479063E+02  0.2126510E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02 -0.4543781E-03  0.1971775E+02 -0.4221669E+02  0.2459565E+02  0.2126510E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02 -0.4148200E-03  0.1174655E+02 -0.3732954E+02  0.2427583E+02  0.2126510E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02 -0.3730523E-03  0.4745270E+01 -0.3251825E+02  0.2383707E+02  0.2126510E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02 -0.3303920E-03 -0.1302970E+01 -0.2780615E+02  0.2328402E+02  0.2126510E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02 -0.2879768E-03 -0.6419726E+01 -0.2321571E+02  0.2262031E+02  0.2126510E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.2467692E-03 -0.1063107E+02 -0.1876882E+02  0.2184860E+02  0.2126510E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02 -0.2075612E-03 -0.1396746E+02 -0.1448691E+02  0.2097049E+02  0.2126510E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02 -0.1709806E-03 -0.1646373E+02 -0.1039123E+02  0.1998629E+02  0.2126510E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.1374969E-03 -0.1815899E+02 -0.6503165E+01  0.1889439E+02  0.2126510E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02 -0.1074288E-03 -0.1909677E+02 -0.2844715E+01  0.1769011E+02  0.2126510E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02 -0.8095295E-04 -0.1932515E+02  0.5606225E+00  0.1636327E+02  0.2126510E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.5811215E-04 -0.1889718E+02  0.3686260E+01  0.1489311E+02  0.2126510E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.3882594E-04 -0.1787171E+02  0.6499162E+01  0.1323592E+02  0.2126510E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.2290143E-04 -0.1631512E+02  0.8951663E+01  0.1128910E+02  0.2126510E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.1004581E-04 -0.1430543E+02  0.1095453E+02  0.8739614E+01  0.2126510E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02  0.1189280E-06 -0.1194481E+02  0.1168261E+02 -0.1458843E+01  0.2126510E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02  0.8036828E-05 -0.9641427E+01  0.1070830E+02 -0.8284235E+01  0.2126510E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02  0.1414116E-04 -0.7668503E+01  0.8861141E+01 -0.1018739E+02  0.2126510E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02  0.1880303E-04 -0.6102354E+01  0.6703418E+01 -0.1138985E+02  0.2126510E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02  0.2231705E-04 -0.4991224E+01  0.4338965E+01 -0.1225468E+02  0.2126510E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02  0.2489220E-04 -0.4369813E+01  0.3022391E+01 -0.9110545E+00  0.2126510E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02  0.2664539E-04 -0.3784432E+01  0.2833113E+01 -0.9817226E+00  0.2126510E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02  0.2768671E-04 -0.3237964E+01  0.2632257E+01 -0.1026845E+01  0.2126510E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02  0.2811897E-04 -0.2732266E+01  0.2424598E+01 -0.1049738E+01  0.2126510E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02  0.2803729E-04 -0.2268300E+01  0.2214272E+01 -0.1053529E+01  0.2126510E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02  0.2752894E-04 -0.1846262E+01  0.2004804E+01 -0.1041144E+01  0.2126510E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02  0.2667330E-04 -0.1465697E+01  0.1799161E+01 -0.1015292E+01  0.2126510E+06              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02  0.2554196E-04 -0.1125605E+01  0.1599785E+01 -0.9784614E+00  0.2126510E+06              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02  0.2419889E-04 -0.8245454E+00  0.1408648E+01 -0.9329158E+00  0.2126510E+06              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02  0.2270073E-04 -0.5607251E+00  0.1227286E+01 -0.8806975E+00  0.2126510E+06              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02  0.2109709E-04 -0.3320800E+00  0.1056853E+01 -0.8236304E+00  0.2126510E+06              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02  0.1943099E-04 -0.1363489E+00  0.8981577E+00 -0.7633269E+00  0.2126510E+06              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02  0.1773924E-04  0.2886200E-01  0.7517053E+00 -0.7011966E+00  0.2126510E+06              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.1605292E-04  0.1660223E+00  0.6177400E+00 -0.6384566E+00  0.2126510E+06              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.1439782E-04  0.2776287E+00  0.4962800E+00 -0.5761433E+00  0.2126510E+06              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.1279495E-04  0.3661633E+00  0.3871532E+00 -0.5151248E+00  0.2126510E+06              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02  0.1126096E-04  0.4340584E+00  0.2900293E+00 -0.4561139E+00  0.2126510E+06              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02  0.9808613E-05  0.4836682E+00  0.2044498E+00 -0.3996814E+00  0.2126510E+06              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02  0.8447245E-05  0.5172452E+00  0.1298547E+00 -0.3462695E+00  0.2126510E+06              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02  0.7183171E-05  0.5369227E+00  0.6560721E-01 -0.2962053E+00  0.2126510E+06              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02  0.6020094E-05  0.5447016E+00  0.1101534E-01 -0.2497135E+00  0.2126510E+06              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02  0.4959476E-05  0.5424407E+00 -0.3464893E-01 -0.2069292E+00  0.2126510E+06              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02  0.4000891E-05  0.5318517E+00 -0.7213278E-01 -0.1679094E+00  0.2126510E+06              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02  0.3142349E-05  0.5144962E+00 -0.1021882E+00 -0.1326448E+00  0.2126510E+06              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02  0.2380585E-05  0.4917865E+00 -0.1255597E+00 -0.1010701E+00  0.2126510E+06              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02  0.1711326E-05  0.4649878E+00 -0.1429741E+00 -0.7307362E-01  0.2126510E+06              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2020000E+02  0.1129532E-05  0.4352224E+00 -0.1551321E+00 -0.4850664E-01  0.2126510E+06              Line 10(102) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2040000E+02  0.6296047E-06  0.4034758E+00 -0.1627019E+00 -0.2719137E-01  0.2126510E+06              Line 10(103) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2060000E+02  0.2055715E-06  0.3706036E+00 -0.1663139E+00 -0.8928381E-02  0.2126510E+06              Line 10(104) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2080000E+02 -0.1487506E-06  0.3373395E+00 -0.1665570E+00  0.6496830E-02  0.2126510E+06              Line 10(105) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+02 -0.4396185E-06  0.3043034E+00 -0.1639765E+00  0.1930805E-01  0.2126510E+06              Line 10(106) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2120000E+02 -0.6732465E-06  0.2720111E+00 -0.1590724E+00  0.2973326E-01  0.2126510E+06              Line 10(107) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2140000E+02 -0.8557088E-06  0.2408825E+00 -0.1522991E+00  0.3800032E-01  0.2126510E+06              Line 10(108) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+02 -0.9928607E-06  0.2112513E+00 -0.1440657E+00  0.4433321E-01  0.2126510E+06              Line 10(109) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2180000E+02 -0.1090276E-05  0.1833735E+00 -0.1347375E+00  0.4894902E-01  0.2126510E+06              Line 10(110) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+02 -0.1153198E-05  0.1574364E+00 -0.1246370E+00  0.5205536E-01  0.2126510E+06              Line 10(111) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2220000E+02 -0.1186506E-05  0.1335668E+00 -0.1140467E+00  0.5384841E-01  0.2126510E+06              Line 10(112) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2240000E+02 -0.1194691E-05  0.1118385E+00 -0.1032107E+00  0.5451134E-01  0.2126510E+06              Line 10(113) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2260000E+02 -0.1181838E-05  0.9228019E-01 -0.9233823E-01  0.5421326E-01  0.2126510E+06              Line 10(114) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2280000E+02 -0.1151627E-05  0.7488170E-01 -0.8160607E-01  0.5310842E-01  0.2126510E+06              Line 10(115) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+02 -0.1107330E-05  0.5960051E-01 -0.7116164E-01  0.5133584E-01  0.2126510E+06              Line 10(116) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2320000E+02 -0.1051823E-05  0.4636714E-01 -0.6112614E-01  0.4901916E-01  0.2126510E+06              Line 10(117) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+02 -0.9875941E-06  0.3509018E-01 -0.5159754E-01  0.4626681E-01  0.2126510E+06              Line 10(118) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2360000E+02 -0.9167646E-06  0.2566060E-01 -0.4265363E-01  0.4317228E-01  0.2126510E+06              Line 10(119) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2380000E+02 -0.8411083E-06  0.1795549E-01 -0.3435494E-01  0.3981470E-01  0.2126510E+06              Line 10(120) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+02 -0.7620745E-06  0.1184128E-01 -0.2674751E-01  0.3625951E-01  0.2126510E+06              Line 10(121) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2420000E+02 -0.6808134E-06  0.7176334E-02 -0.1986564E-01  0.3255922E-01  0.2126510E+06              Line 10(122) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2440000E+02 -0.5982024E-06  0.3813085E-02 -0.1373428E-01  0.2875439E-01  0.2126510E+06              Line 10(123) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2460000E+02 -0.5148741E-06  0.1599652E-02 -0.8371381E-02  0.2487460E-01  0.2126510E+06              Line 10(124) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2480000E+02 -0.4312450E-06  0.3810535E-03 -0.3789968E-02  0.2093953E-01  0.2126510E+06              Line 10(125) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+02 -0.3475441E-06  0.0000000E+00  0.0000000E+00  0.1696015E-01  0.2126510E+06              Line 10(126) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.2033205E+00 -0.1180450E-08  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.1966812E+00  0.4331968E+02  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.1900499E+00  0.8663529E+02  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.1834350E+00  0.1299428E+03  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.1768445E+00  0.1732380E+03  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.1702867E+00  0.2165169E+03  0.1989644E+03 -0.1035585E+02  0.2126510E+06              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.1637695E+00  0.2593613E+03  0.1967124E+03 -0.1216442E+02  0.2126510E+06              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.1573011E+00  0.3016947E+03  0.1940872E+03 -0.1408735E+02  0.2126510E+06              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.1508895E+00  0.3434362E+03  0.1910664E+03 -0.1612116E+02  0.2126510E+06              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.1445425E+00  0.3845005E+03  0.1876280E+03 -0.1826211E+02  0.2126510E+06              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.1382678E+00  0.4247982E+03  0.1837512E+03 -0.2050618E+02  0.2126510E+06              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.1320730E+00  0.4642358E+03  0.1794157E+03 -0.2284906E+02  0.2126510E+06              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.1259655E+00  0.5027157E+03  0.1746022E+03 -0.2528620E+02  0.2126510E+06              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.1199526E+00  0.5401368E+03  0.1692923E+03 -0.2781273E+02  0.2126510E+06              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.1140413E+00  0.5763947E+03  0.1634686E+03 -0.3042356E+02  0.2126510E+06              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.1082384E+00  0.6113814E+03  0.1571149E+03 -0.3311335E+02  0.2126510E+06              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.1025505E+00  0.6449860E+03  0.1502160E+03 -0.3587657E+02  0.2126510E+06              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.9698392E-01  0.6770950E+03  0.1427575E+03 -0.3870748E+02  0.2126510E+06              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.9154472E-01  0.7075919E+03  0.1347268E+03 -0.4160019E+02  0.2126510E+06              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.8623861E-01  0.7363583E+03  0.1261119E+03 -0.4454868E+02  0.2126510E+06              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.8107102E-01  0.7632735E+03  0.1169182E+03 -0.4738852E+02  0.2126510E+06              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.7604700E-01  0.7882214E+03  0.1072547E+03 -0.4924656E+02  0.2126510E+06              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.7117124E-01  0.8111253E+03  0.9722576E+02 -0.5104252E+02  0.2126510E+06              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.6644806E-01  0.8319112E+03  0.8684455E+02 -0.5276958E+02  0.2126510E+06              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.6188137E-01  0.8505081E+03  0.7612551E+02 -0.5442074E+02  0.2126510E+06              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.5747465E-01  0.8668481E+03  0.6508456E+02 -0.5598881E+02  0.2126510E+06              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.5323099E-01  0.8808671E+03  0.5373904E+02 -0.5746639E+02  0.2126510E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.4915302E-01  0.8925045E+03  0.4210781E+02 -0.5884587E+02  0.2126510E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.4524294E-01  0.9017042E+03  0.3021128E+02 -0.6011942E+02  0.2126510E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.4150247E-01  0.9084143E+03  0.1807145E+02 -0.6127891E+02  0.2126510E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.3793287E-01  0.9125878E+03  0.5711966E+01 -0.6231594E+02  0.2126510E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01  0.3453493E-01  0.9141829E+03 -0.6841799E+01 -0.6322172E+02  0.2126510E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01  0.3130895E-01  0.9131631E+03 -0.1956268E+02 -0.6398708E+02  0.2126510E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.2825473E-01  0.9094979E+03 -0.3230300E+02 -0.6341610E+02  0.2126510E+06              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01  0.2537160E-01  0.9032106E+03 -0.4490059E+02 -0.6255986E+02  0.2126510E+06              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01  0.2265836E-01  0.8943359E+03 -0.5731477E+02 -0.6158190E+02  0.2126510E+06              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.2011334E-01  0.8829138E+03 -0.6952072E+02 -0.6047763E+02  0.2126510E+06              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01  0.1773441E-01  0.8689895E+03 -0.8149265E+02 -0.5924164E+02  0.2126510E+06              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01  0.1551893E-01  0.8526139E+03 -0.9320356E+02 -0.5786742E+02  0.2126510E+06              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01  0.1346383E-01  0.8338434E+03 -0.1046250E+03 -0.5634701E+02  0.2126510E+06              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01  0.1156558E-01  0.8127406E+03 -0.1157267E+03 -0.5467041E+02  0.2126510E+06              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01  0.9820201E-02  0.7893745E+03 -0.1264763E+03 -0.5282475E+02  0.2126510E+06              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01  0.8223309E-02  0.7638212E+03 -0.1368380E+03 -0.5079297E+02  0.2126510E+06              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01  0.6770093E-02  0.7361644E+03 -0.1467725E+03 -0.4855174E+02  0.2126510E+06              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.5455351E-02  0.7064962E+03 -0.1562345E+03 -0.4606783E+02  0.2126510E+06              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.4273501E-02  0.6749189E+03 -0.1651704E+03 -0.4329167E+02  0.2126510E+06              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.3218605E-02  0.6415464E+03 -0.1735140E+03 -0.4014439E+02  0.2126510E+06              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01  0.2284385E-02  0.6065078E+03 -0.1811773E+03 -0.3648896E+02  0.2126510E+06              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.1464250E-02  0.5699527E+03 -0.1880315E+03 -0.3205239E+02  0.2126510E+06              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01  0.7513244E-03  0.5320618E+03 -0.1938505E+03 -0.2613771E+02  0.2126510E+06              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02  0.1384802E-03  0.4930753E+03 -0.1979793E+03 -0.1515005E+02  0.2126510E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.3816158E-03  0.4534365E+03 -0.1973319E+03  0.2162383E+02  0.2126510E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02 -0.8164196E-03  0.4146200E+03 -0.1923329E+03  0.2836649E+02  0.2126510E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02 -0.1173233E-02  0.3768992E+03 -0.1862379E+03  0.3258328E+02  0.2126510E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.1459150E-02  0.3404463E+03 -0.1794134E+03  0.3566122E+02  0.2126510E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02 -0.1681030E-02  0.3053877E+03 -0.1720432E+03  0.3804094E+02  0.2126510E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02 -0.1845465E-02  0.2718221E+03 -0.1642465E+03  0.3992653E+02  0.2126510E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02 -0.1958770E-02  0.2398280E+03 -0.1561107E+03  0.4143117E+02  0.2126510E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02 -0.2026963E-02  0.2094686E+03 -0.1477051E+03  0.4262487E+02  0.2126510E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02 -0.2055755E-02  0.1807945E+03 -0.1390872E+03  0.4355432E+02  0.2126510E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.2050539E-02  0.1538455E+03 -0.1303065E+03  0.4425238E+02  0.2126510E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02 -0.2016384E-02  0.1286522E+03 -0.1214069E+03  0.4474325E+02  0.2126510E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02 -0.1958030E-02  0.1052365E+03 -0.1124281E+03  0.4504537E+02  0.2126510E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.1879881E-02  0.8361270E+02 -0.1034062E+03  0.4517325E+02  0.2126510E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02 -0.1786004E-02  0.6378798E+02 -0.9437503E+02  0.4513868E+02  0.2126510E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02 -0.1680128E-02  0.4576281E+02 -0.8536601E+02  0.4495145E+02  0.2126510E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.1565644E-02  0.2953139E+02 -0.7640888E+02  0.4461992E+02  0.2126510E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.1445605E-02  0.1508200E+02 -0.6753174E+02  0.4415143E+02  0.2126510E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.1322730E-02  0.2397240E+01 -0.5876135E+02  0.4355249E+02  0.2126510E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.1199403E-02 -0.8545643E+01 -0.5012320E+02  0.4282904E+02  0.2126510E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02 -0.1077684E-02 -0.1777456E+02 -0.4164165E+02  0.4198645E+02  0.2126510E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02 -0.9593084E-03 -0.2532235E+02 -0.3334004E+02  0.4102957E+02  0.2126510E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.8456959E-03 -0.3122657E+02 -0.2524083E+02  0.3996254E+02  0.2126510E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.7379572E-03 -0.3552936E+02 -0.1736572E+02  0.3878855E+02  0.2126510E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.6369016E-03 -0.3827726E+02 -0.9735947E+01  0.3750921E+02  0.2126510E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.5430459E-03 -0.3952119E+02 -0.3997477E+01  0.1987548E+02  0.2126510E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02 -0.4566243E-03 -0.3996639E+02 -0.3275426E+00  0.1682387E+02  0.2126510E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.3777205E-03 -0.3973487E+02  0.2755734E+01  0.1400890E+02  0.2126510E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.3062908E-03 -0.3893926E+02  0.5300068E+01  0.1143445E+02  0.2126510E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.2421857E-03 -0.3768261E+02  0.7353550E+01  0.9100369E+01  0.2126510E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.1851687E-03 -0.3605840E+02  0.8963895E+01  0.7003081E+01  0.2126510E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.1349344E-03 -0.3415068E+02  0.1017782E+02  0.5136142E+01  0.2126510E+06              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02 -0.9112386E-04 -0.3203430E+02  0.1104051E+02  0.3490773E+01  0.2126510E+06              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.5333904E-04 -0.2977527E+02  0.1159522E+02  0.2056326E+01  0.2126510E+06              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.2115499E-04 -0.2743120E+02  0.1188292E+02  0.8207290E+00  0.2126510E+06              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02  0.5869204E-05 -0.2505171E+02  0.1194208E+02 -0.2291337E+00  0.2126510E+06              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02  0.2818113E-04 -0.2267903E+02  0.1180846E+02 -0.1107068E+01  0.2126510E+06              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02  0.4622709E-04 -0.2034850E+02  0.1151503E+02 -0.1827265E+01  0.2126510E+06              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.6044547E-04 -0.1808915E+02  0.1109190E+02 -0.2404037E+01  0.2126510E+06              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.7126125E-04 -0.1592426E+02  0.1056634E+02 -0.2851590E+01  0.2126510E+06              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.7908165E-04 -0.1387193E+02  0.9962796E+01 -0.3183827E+01  0.2126510E+06              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02  0.8429272E-04 -0.1194566E+02  0.9302994E+01 -0.3414192E+01  0.2126510E+06              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02  0.8725679E-04 -0.1015482E+02  0.8606021E+01 -0.3555540E+01  0.2126510E+06              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02  0.8831072E-04 -0.8505256E+01  0.7888464E+01 -0.3620033E+01  0.2126510E+06              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02  0.8776480E-04 -0.6999691E+01  0.7164553E+01 -0.3619069E+01  0.2126510E+06              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02  0.8590222E-04 -0.5638231E+01  0.6446324E+01 -0.3563224E+01  0.2126510E+06              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02  0.8297909E-04 -0.4418769E+01  0.5743780E+01 -0.3462219E+01  0.2126510E+06              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02  0.7922478E-04 -0.3337380E+01  0.5065067E+01 -0.3324905E+01  0.2126510E+06              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02  0.7484270E-04 -0.2388674E+01  0.4416651E+01 -0.3159260E+01  0.2126510E+06              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02  0.7001130E-04 -0.1566113E+01  0.3803485E+01 -0.2972400E+01  0.2126510E+06              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02  0.6488532E-04 -0.8623012E+00  0.3229184E+01 -0.2770603E+01  0.2126510E+06              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2020000E+02  0.5959714E-04 -0.2692323E+00  0.2696190E+01 -0.2559340E+01  0.2126510E+06              Line 10(102) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2040000E+02  0.5425832E-04  0.2214883E+00  0.2205925E+01 -0.2343308E+01  0.2126510E+06              Line 10(103) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2060000E+02  0.4896115E-04  0.6184558E+00  0.1758946E+01 -0.2126481E+01  0.2126510E+06              Line 10(104) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2080000E+02  0.4378032E-04  0.9303059E+00  0.1355083E+01 -0.1912149E+01  0.2126510E+06              Line 10(105) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+02  0.3877449E-04  0.1165582E+01  0.9935709E+00 -0.1702975E+01  0.2126510E+06              Line 10(106) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2120000E+02  0.3398790E-04  0.1332630E+01  0.6731692E+00 -0.1501042E+01  0.2126510E+06              Line 10(107) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2140000E+02  0.2945198E-04  0.1439511E+01  0.3922747E+00 -0.1307903E+01  0.2126510E+06              Line 10(108) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+02  0.2518683E-04  0.1493941E+01  0.1490201E+00 -0.1124642E+01  0.2126510E+06              Line 10(109) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2180000E+02  0.2120270E-04  0.1503244E+01 -0.5863581E-01 -0.9519164E+00  0.2126510E+06              Line 10(110) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+02  0.1750133E-04  0.1474329E+01 -0.2328285E+00 -0.7900101E+00  0.2126510E+06              Line 10(111) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2220000E+02  0.1407728E-04  0.1413675E+01 -0.3757178E+00 -0.6388835E+00  0.2126510E+06              Line 10(112) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2240000E+02  0.1091915E-04  0.1327333E+01 -0.4894281E+00 -0.4982191E+00  0.2126510E+06              Line 10(113) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2260000E+02  0.8010696E-05  0.1220937E+01 -0.5759967E+00 -0.3674666E+00  0.2126510E+06              Line 10(114) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2280000E+02  0.5331898E-05  0.1099728E+01 -0.6373319E+00 -0.2458858E+00  0.2126510E+06              Line 10(115) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+02  0.2859961E-05  0.9685801E+00 -0.6751793E+00 -0.1325878E+00  0.2126510E+06              Line 10(116) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2320000E+02  0.5702160E-06  0.8320374E+00 -0.6910955E+00 -0.2657435E-01  0.2126510E+06              Line 10(117) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+02 -0.1563022E-05  0.6943534E+00 -0.6864305E+00  0.7322444E-01  0.2126510E+06              Line 10(118) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2360000E+02 -0.3565651E-05  0.5595331E+00 -0.6623167E+00  0.1679136E+00  0.2126510E+06              Line 10(119) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2380000E+02 -0.5463030E-05  0.4313767E+00 -0.6196655E+00  0.2585980E+00  0.2126510E+06              Line 10(120) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+02 -0.7279267E-05  0.3135237E+00 -0.5591709E+00  0.3463475E+00  0.2126510E+06              Line 10(121) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2420000E+02 -0.9036530E-05  0.2094951E+00 -0.4813199E+00  0.4321630E+00  0.2126510E+06              Line 10(122) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2440000E+02 -0.1075439E-04  0.1227333E+00 -0.3864094E+00  0.5169418E+00  0.2126510E+06              Line 10(123) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2460000E+02 -0.1244916E-04  0.5663765E-01 -0.2745709E+00  0.6014436E+00  0.2126510E+06              Line 10(124) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2480000E+02 -0.1413327E-04  0.1459441E-01 -0.1458010E+00  0.6862552E+00  0.2126510E+06              Line 10(125) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+02 -0.1581464E-04  0.0000000E+00  0.0000000E+00  0.7717546E+00  0.2126510E+06              Line 10(126) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  0.5509421E-01 -0.6423906E+03  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.5439140E-01 -0.6020392E+03  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.5357535E-01 -0.5616311E+03  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.5265365E-01 -0.5211703E+03  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.5163393E-01 -0.4806604E+03  0.2000000E+03 -0.0000000E+00  0.2126510E+06              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.5052378E-01 -0.4401054E+03  0.1989174E+03 -0.1082649E+02  0.2126510E+06              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.4933086E-01 -0.3999420E+03  0.1966075E+03 -0.1227241E+02  0.2126510E+06              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.4806270E-01 -0.3602318E+03  0.1940059E+03 -0.1374348E+02  0.2126510E+06              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.4672678E-01 -0.3210376E+03  0.1911079E+03 -0.1523584E+02  0.2126510E+06              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.4533048E-01 -0.2824226E+03  0.1879098E+03 -0.1674552E+02  0.2126510E+06              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.4388105E-01 -0.2444508E+03  0.1844084E+03 -0.1826842E+02  0.2126510E+06              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.4238564E-01 -0.2071868E+03  0.1806015E+03 -0.1980031E+02  0.2126510E+06              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.4085126E-01 -0.1706953E+03  0.1764878E+03 -0.2133683E+02  0.2126510E+06              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.3928477E-01 -0.1350412E+03  0.1720668E+03 -0.2287352E+02  0.2126510E+06              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.3769288E-01 -0.1002894E+03  0.1673389E+03 -0.2440576E+02  0.2126510E+06              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.3608212E-01 -0.6650434E+02  0.1623054E+03 -0.2592883E+02  0.2126510E+06              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.3445885E-01 -0.3375020E+02  0.1569687E+03 -0.2743789E+02  0.2126510E+06              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.3282924E-01 -0.2090404E+01  0.1513321E+03 -0.2892798E+02  0.2126510E+06              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.3119923E-01  0.2841247E+02  0.1453999E+03 -0.3039400E+02  0.2126510E+06              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.2957457E-01  0.5769691E+02  0.1391775E+03 -0.3183077E+02  0.2126510E+06              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.2796076E-01  0.8570269E+02  0.1326711E+03 -0.3323297E+02  0.2126510E+06              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.2636307E-01  0.1123711E+03  0.1258883E+03 -0.3459517E+02  0.2126510E+06              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.2478652E-01  0.1376451E+03  0.1188376E+03 -0.3591183E+02  0.2126510E+06              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.2323586E-01  0.1614697E+03  0.1115287E+03 -0.3717728E+02  0.2126510E+06              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.2171557E-01  0.1837921E+03  0.1039724E+03 -0.3838577E+02  0.2126510E+06              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.2022985E-01  0.2045617E+03  0.9618064E+02 -0.3953139E+02  0.2126510E+06              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.1878261E-01  0.2237308E+03  0.8816669E+02 -0.4060816E+02  0.2126510E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.1737746E-01  0.2412546E+03  0.7994488E+02 -0.4160994E+02  0.2126510E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.1601768E-01  0.2570912E+03  0.7153084E+02 -0.4253048E+02  0.2126510E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.1470627E-01  0.2712025E+03  0.6294145E+02 -0.4336340E+02  0.2126510E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.1344587E-01  0.2835537E+03  0.5419489E+02 -0.4410216E+02  0.2126510E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01  0.1223880E-01  0.2941142E+03  0.4531067E+02 -0.4474004E+02  0.2126510E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01  0.1108706E-01  0.3028574E+03  0.3630966E+02 -0.4527013E+02  0.2126510E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.9992291E-02  0.3097613E+03  0.2729800E+02 -0.4484644E+02  0.2126510E+06              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01  0.8955785E-02  0.3148422E+03  0.1839204E+02 -0.4421319E+02  0.2126510E+06              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01  0.7978501E-02  0.3181250E+03  0.9622060E+01 -0.4348658E+02  0.2126510E+06              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.7061057E-02  0.3196384E+03  0.1007001E+01 -0.4266401E+02  0.2126510E+06              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01  0.6203737E-02  0.3194152E+03 -0.7433648E+01 -0.4174248E+02  0.2126510E+06              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01  0.5406500E-02  0.3174922E+03 -0.1567975E+02 -0.4071851E+02  0.2126510E+06              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01  0.4668984E-02  0.3139107E+03 -0.2371039E+02 -0.3958791E+02  0.2126510E+06              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01  0.3990515E-02  0.3087161E+03 -0.3150373E+02 -0.3834549E+02  0.2126510E+06              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01  0.3370116E-02  0.3019586E+03 -0.3903674E+02 -0.3698465E+02  0.2126510E+06              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01  0.2806516E-02  0.2936934E+03 -0.4628488E+02 -0.3549670E+02  0.2126510E+06              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01  0.2298160E-02  0.2839806E+03 -0.5322153E+02 -0.3386980E+02  0.2126510E+06              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.1843221E-02  0.2728864E+03 -0.5981722E+02 -0.3208717E+02  0.2126510E+06              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.1439613E-02  0.2604830E+03 -0.6603832E+02 -0.3012385E+02  0.2126510E+06              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.1085002E-02  0.2468502E+03 -0.7184477E+02 -0.2794065E+02  0.2126510E+06              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01  0.7768238E-03  0.2320765E+03 -0.7718593E+02 -0.2547092E+02  0.2126510E+06              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.5122997E-03  0.2162622E+03 -0.8199182E+02 -0.2258793E+02  0.2126510E+06              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01  0.2884548E-03  0.1995240E+03 -0.8615065E+02 -0.1900037E+02  0.2126510E+06              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02  0.1021406E-03  0.1820070E+03 -0.8942010E+02 -0.1369416E+02  0.2126510E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.4993769E-04  0.1639251E+03 -0.8969280E+02  0.1096717E+02  0.2126510E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02 -0.1711814E-03  0.1462665E+03 -0.8691133E+02  0.1684749E+02  0.2126510E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02 -0.2649122E-03  0.1292681E+03 -0.8324279E+02  0.1983791E+02  0.2126510E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.3343274E-03  0.1130510E+03 -0.7907711E+02  0.2181895E+02  0.2126510E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02 -0.3824776E-03  0.9769601E+02 -0.7457309E+02  0.2322121E+02  0.2126510E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02 -0.4122510E-03  0.8326070E+02 -0.6982859E+02  0.2422383E+02  0.2126510E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02 -0.4263629E-03  0.6978652E+02 -0.6491414E+02  0.2492062E+02  0.2126510E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02 -0.4273479E-03  0.5730259E+02 -0.5988533E+02  0.2536748E+02  0.2126510E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02 -0.4175541E-03  0.4582798E+02 -0.5478853E+02  0.2560055E+02  0.2126510E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.3991400E-03  0.3537308E+02 -0.4966402E+02  0.2564453E+02  0.2126510E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02 -0.3740722E-03  0.2594063E+02 -0.4454788E+02  0.2551691E+02  0.2126510E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02 -0.3441249E-03  0.1752642E+02 -0.3947316E+02  0.2523032E+02  0.2126510E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.3108809E-03  0.1011977E+02 -0.3447074E+02  0.2479382E+02  0.2126510E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02 -0.2757333E-03  0.3703925E+01 -0.2957000E+02  0.2421357E+02  0.2126510E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02 -0.2398891E-03 -0.1743726E+01 -0.2479933E+02  0.2349311E+02  0.2126510E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.2043728E-03 -0.6251488E+01 -0.2018670E+02  0.2263320E+02  0.2126510E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.1700324E-03 -0.9853335E+01 -0.1576027E+02  0.2163111E+02  0.2126510E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.1375455E-03 -0.1258901E+02 -0.1154925E+02  0.2047910E+02  0.2126510E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.1074265E-03 -0.1450434E+02 -0.7585207E+01  0.1916133E+02  0.2126510E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02 -0.8003588E-04 -0.1565185E+02 -0.3904349E+01  0.1764726E+02  0.2126510E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02 -0.5558937E-04 -0.1609200E+02 -0.5520153E+00  0.1587607E+02  0.2126510E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.3416980E-04 -0.1589559E+02  0.2406769E+01  0.1371177E+02  0.2126510E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.1574021E-04 -0.1514921E+02  0.4853545E+01  0.1075599E+02  0.2126510E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.1602094E-06 -0.1397117E+02  0.6164887E+01  0.2357431E+01  0.2126510E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02  0.1279179E-04 -0.1269752E+02  0.6353812E+01 -0.4681794E+00  0.2126510E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02  0.2335536E-04 -0.1144141E+02  0.6220944E+01 -0.8605049E+00  0.2126510E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02  0.3176678E-04 -0.1021863E+02  0.6017077E+01 -0.1178166E+01  0.2126510E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02  0.3825607E-04 -0.9042026E+01  0.5756443E+01 -0.1428175E+01  0.2126510E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02  0.4304453E-04 -0.7921696E+01  0.5451881E+01 -0.1617441E+01  0.2126510E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02  0.4634291E-04 -0.6865317E+01  0.5114868E+01 -0.1752689E+01  0.2126510E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02  0.4834991E-04 -0.5878401E+01  0.4755560E+01 -0.1840391E+01  0.2126510E+06              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02  0.4925118E-04 -0.4964548E+01  0.4382849E+01 -0.1886714E+01  0.2126510E+06              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02  0.4921860E-04 -0.4125696E+01  0.4004430E+01 -0.1897476E+01  0.2126510E+06              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02  0.4840998E-04 -0.3362355E+01  0.3626871E+01 -0.1878114E+01  0.2126510E+06              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02  0.4696889E-04 -0.2673822E+01  0.3255694E+01 -0.1833665E+01  0.2126510E+06              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02  0.4502485E-04 -0.2058385E+01  0.2895451E+01 -0.1768756E+01  0.2126510E+06              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02  0.4269363E-04 -0.1513504E+01  0.2549816E+01 -0.1687594E+01  0.2126510E+06              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.4007771E-04 -0.1035985E+01  0.2221660E+01 -0.1593971E+01  0.2126510E+06              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.3726692E-04 -0.6221267E+00  0.1913136E+01 -0.1491273E+01  0.2126510E+06              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.3433911E-04 -0.2678611E+00  0.1625759E+01 -0.1382493E+01  0.2126510E+06              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02  0.3136092E-04  0.3112993E-01  0.1360485E+01 -0.1270243E+01  0.2126510E+06              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02  0.2838858E-04  0.2793084E+00  0.1117783E+01 -0.1156778E+01  0.2126510E+06              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02  0.2546877E-04  0.4811894E+00  0.8977041E+00 -0.1044016E+01  0.2126510E+06              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02  0.2263949E-04  0.6412645E+00  0.6999463E+00 -0.9335618E+00  0.2126510E+06              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02  0.1993082E-04  0.7639369E+00  0.5239171E+00 -0.8267304E+00  0.2126510E+06              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02  0.1736585E-04  0.8534682E+00  0.3687868E+00 -0.7245727E+00  0.2126510E+06              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02  0.1496142E-04  0.9139363E+00  0.2335394E+00 -0.6279009E+00  0.2126510E+06              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02  0.1272890E-04  0.9492024E+00  0.1170181E+00 -0.5373125E+00  0.2126510E+06              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02  0.1067493E-04  0.9628868E+00  0.1796534E-01 -0.4532150E+00  0.2126510E+06              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02  0.8802084E-05  0.9583520E+00 -0.6494106E-01 -0.3758490E+00  0.2126510E+06              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2020000E+02  0.7109502E-05  0.9386931E+00 -0.1330570E+00 -0.3053104E+00  0.2126510E+06              Line 10(102) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2040000E+02  0.5593489E-05  0.9067335E+00 -0.1877452E+00 -0.2415716E+00  0.2126510E+06              Line 10(103) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2060000E+02  0.4248035E-05  0.8650257E+00 -0.2303524E+00 -0.1845007E+00  0.2126510E+06              Line 10(104) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2080000E+02  0.3065293E-05  0.8158566E+00 -0.2621905E+00 -0.1338798E+00  0.2126510E+06              Line 10(105) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+02  0.2036016E-05  0.7612556E+00 -0.2845206E+00 -0.8942181E-01  0.2126510E+06              Line 10(106) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2120000E+02  0.1149931E-05  0.7030060E+00 -0.2985414E+00 -0.5078557E-01  0.2126510E+06              Line 10(107) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2140000E+02  0.3960837E-06  0.6426590E+00 -0.3053789E+00 -0.1758929E-01  0.2126510E+06              Line 10(108) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+02 -0.2368788E-06  0.5815479E+00 -0.3060801E+00  0.1057711E-01  0.2126510E+06              Line 10(109) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2180000E+02 -0.7604512E-06  0.5208052E+00 -0.3016082E+00  0.3414122E-01  0.2126510E+06              Line 10(110) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+02 -0.1186059E-05  0.4613792E+00 -0.2928403E+00  0.5353872E-01  0.2126510E+06              Line 10(111) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2220000E+02 -0.1524881E-05  0.4040513E+00 -0.2805659E+00  0.6920521E-01  0.2126510E+06              Line 10(112) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2240000E+02 -0.1787700E-05  0.3494537E+00 -0.2654884E+00  0.8156919E-01  0.2126510E+06              Line 10(113) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2260000E+02 -0.1984787E-05  0.2980859E+00 -0.2482269E+00  0.9104614E-01  0.2126510E+06              Line 10(114) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2280000E+02 -0.2125803E-05  0.2503320E+00 -0.2293189E+00  0.9803352E-01  0.2126510E+06              Line 10(115) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+02 -0.2219731E-05  0.2064758E+00 -0.2092249E+00  0.1029067E+00  0.2126510E+06              Line 10(116) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2320000E+02 -0.2274821E-05  0.1667165E+00 -0.1883326E+00  0.1060157E+00  0.2126510E+06              Line 10(117) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+02 -0.2298551E-05  0.1311822E+00 -0.1669628E+00  0.1076825E+00  0.2126510E+06              Line 10(118) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2360000E+02 -0.2297605E-05  0.9994278E-01 -0.1453747E+00  0.1081988E+00  0.2126510E+06              Line 10(119) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2380000E+02 -0.2277860E-05  0.7302194E-01 -0.1237723E+00  0.1078248E+00  0.2126510E+06              Line 10(120) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+02 -0.2244380E-05  0.5040723E-01 -0.1023111E+00  0.1067876E+00  0.2126510E+06              Line 10(121) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2420000E+02 -0.2201417E-05  0.3205928E-01 -0.8110428E-01  0.1052806E+00  0.2126510E+06              Line 10(122) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2440000E+02 -0.2152425E-05  0.1791954E-01 -0.6022995E-01  0.1034628E+00  0.2126510E+06              Line 10(123) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2460000E+02 -0.2100062E-05  0.7916624E-02 -0.3973785E-01  0.1014582E+00  0.2126510E+06              Line 10(124) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2480000E+02 -0.2046209E-05  0.1971290E-02 -0.1965646E-01  0.9935573E-01  0.2126510E+06              Line 10(125) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+02 -0.1991986E-05  0.0000000E+00  0.0000000E+00  0.9720891E-01  0.2126510E+06              Line 10(126) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 3
  0.1000000E+03  0.5927948E-01  0.3676590E+03  0.1000000E+03 -0.1141862E-01                             Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)
  0.2000000E+03  0.2033205E+00  0.9141829E+03  0.2000000E+03 -0.3319682E-01                             Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)
  0.2000000E+03  0.5509421E-01 -0.6423906E+03  0.2000000E+03 -0.3211953E-02                             Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
