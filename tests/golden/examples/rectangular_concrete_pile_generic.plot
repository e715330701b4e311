    3    3    0    0                                                                                    Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts
  124            0.8000000E+03  0.4056651E+03                                                           Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1
  0.5818196E+01  0.1182257E+06  0.4921260E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.1163637E+02  0.1182255E+06  0.9842520E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.1745427E+02  0.1182236E+06  0.1476378E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.2327175E+02  0.1182205E+06  0.1968504E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.2908868E+02  0.1182164E+06  0.2460630E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.3490492E+02  0.1182113E+06  0.2952756E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.4072033E+02  0.1182053E+06  0.3444882E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.4653478E+02  0.1181983E+06  0.3937008E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.5234812E+02  0.1181904E+06  0.4429134E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.5816022E+02  0.1181816E+06  0.4921260E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.6373009E+02  0.1177268E+06  0.5413386E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.6867326E+02  0.1162867E+06  0.5905512E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.7310946E+02  0.1142757E+06  0.6397638E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.7713978E+02  0.1119629E+06  0.6889764E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.8086550E+02  0.1095458E+06  0.7381890E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.8435848E+02  0.1071353E+06  0.7874016E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.8762409E+02  0.1047366E+06  0.8366142E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.9069852E+02  0.1023885E+06  0.8858268E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.9360831E+02  0.1001116E+06  0.9350394E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.9637861E+02  0.9792067E+05  0.9842520E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.9901718E+02  0.9581091E+05  0.1033465E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.1015544E+03  0.9379933E+05  0.1082677E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.1039904E+03  0.9187322E+05  0.1131890E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.1063473E+03  0.9004074E+05  0.1181102E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.1086314E+03  0.8829561E+05  0.1230315E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.1108436E+03  0.8662853E+05  0.1279528E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.1129967E+03  0.8504044E+05  0.1328740E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.1150971E+03  0.8352760E+05  0.1377953E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.1171501E+03  0.8208585E+05  0.1427165E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.1191592E+03  0.8071048E+05  0.1476378E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.1211237E+03  0.7939464E+05  0.1525591E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.1230529E+03  0.7813856E+05  0.1574803E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.1249511E+03  0.7693960E+05  0.1624016E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.1268228E+03  0.7579530E+05  0.1673228E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.1286592E+03  0.7469587E+05  0.1722441E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.1304711E+03  0.7364368E+05  0.1771654E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.1322664E+03  0.7263928E+05  0.1820866E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.1340284E+03  0.7166991E+05  0.1870079E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.1357774E+03  0.7074350E+05  0.1919291E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.1392143E+03  0.6899599E+05  0.2017717E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.1425868E+03  0.6738055E+05  0.2116142E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.1459052E+03  0.6588430E+05  0.2214567E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.1491790E+03  0.6449611E+05  0.2312992E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.1524042E+03  0.6320111E+05  0.2411417E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.1555955E+03  0.6199414E+05  0.2509843E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.1587591E+03  0.6086762E+05  0.2608268E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.1618905E+03  0.5981119E+05  0.2706693E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1649910E+03  0.5881784E+05  0.2805118E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1680756E+03  0.5788636E+05  0.2903543E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1711221E+03  0.5700329E+05  0.3001969E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1741617E+03  0.5617406E+05  0.3100394E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1771652E+03  0.5538457E+05  0.3198819E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1801634E+03  0.5464060E+05  0.3297244E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.1831341E+03  0.5393166E+05  0.3395669E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.1860940E+03  0.5325959E+05  0.3494095E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.1890412E+03  0.5262077E+05  0.3592520E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.1919660E+03  0.5200999E+05  0.3690945E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.1948857E+03  0.5142957E+05  0.3789370E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1977903E+03  0.5087467E+05  0.3887795E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.2006780E+03  0.5034291E+05  0.3986221E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.2035605E+03  0.4983552E+05  0.4084646E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.2064349E+03  0.4935009E+05  0.4183071E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.2092883E+03  0.4888206E+05  0.4281496E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.2121366E+03  0.4843389E+05  0.4379921E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.2149798E+03  0.4800429E+05  0.4478347E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.2178134E+03  0.4759105E+05  0.4576772E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.2206303E+03  0.4719166E+05  0.4675197E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.2234422E+03  0.4680767E+05  0.4773622E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.2262489E+03  0.4643816E+05  0.4872047E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.2290505E+03  0.4608224E+05  0.4970473E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.2318381E+03  0.4573739E+05  0.5068898E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.2346162E+03  0.4540382E+05  0.5167323E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.2373892E+03  0.4508175E+05  0.5265748E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.2401570E+03  0.4477055E+05  0.5364173E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.2429197E+03  0.4446963E+05  0.5462598E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.2456769E+03  0.4417836E+05  0.5561024E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.2484185E+03  0.4389447E+05  0.5659449E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.2511550E+03  0.4361940E+05  0.5757874E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.2538864E+03  0.4335270E+05  0.5856299E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.2647599E+03  0.4236158E+05  0.6250000E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.2755168E+03  0.4147039E+05  0.6643701E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.2861886E+03  0.4066680E+05  0.7037402E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.2967586E+03  0.3993466E+05  0.7431102E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.3072327E+03  0.3926395E+05  0.7824803E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.3176171E+03  0.3864658E+05  0.8218504E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.3279055E+03  0.3807451E+05  0.8612205E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.3380900E+03  0.3754092E+05  0.9005906E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.3472979E+03  0.3694813E+05  0.9399606E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.3528855E+03  0.3603333E+05  0.9793307E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.3555080E+03  0.3489818E+05  0.1018701E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.3577960E+03  0.3381589E+05  0.1058071E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.3600384E+03  0.3280709E+05  0.1097441E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.3622088E+03  0.3186183E+05  0.1136811E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.3643505E+03  0.3097742E+05  0.1176181E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.3664418E+03  0.3014615E+05  0.1215551E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.3684758E+03  0.2936247E+05  0.1254921E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.3704806E+03  0.2862420E+05  0.1294291E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.3724552E+03  0.2792727E+05  0.1333661E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.3743653E+03  0.2726560E+05  0.1373032E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.3762411E+03  0.2663839E+05  0.1412402E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.3780860E+03  0.2604308E+05  0.1451772E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.3798994E+03  0.2547708E+05  0.1491142E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.3816727E+03  0.2493758E+05  0.1530512E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.3833939E+03  0.2442183E+05  0.1569882E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.3850706E+03  0.2392855E+05  0.1609252E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.3867034E+03  0.2345616E+05  0.1648622E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.3882913E+03  0.2300314E+05  0.1687992E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.3898439E+03  0.2256874E+05  0.1727362E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.3913545E+03  0.2215132E+05  0.1766732E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.3928282E+03  0.2175005E+05  0.1806102E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.3942595E+03  0.2136361E+05  0.1845472E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.3956614E+03  0.2099175E+05  0.1884843E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.3970381E+03  0.2063379E+05  0.1924213E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.3983814E+03  0.2028850E+05  0.1963583E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.3996670E+03  0.1995389E+05  0.2002953E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.4008609E+03  0.1962770E+05  0.2042323E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.4019280E+03  0.1930775E+05  0.2081693E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.4028749E+03  0.1899401E+05  0.2121063E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.4036707E+03  0.1868471E+05  0.2160433E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.4058560E+03  0.1693428E+05  0.2396654E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.4060556E+03  0.1542252E+05  0.2632874E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.4060556E+03  0.1415275E+05  0.2869095E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.4060556E+03  0.1307615E+05  0.3105315E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.4060556E+03  0.1215177E+05  0.3341535E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=124
    3                                                                           Line 6 : number of output p-y curves
  0.1000000E+01   17                                                                                    Line 7:  p-y curve depth in Loess, no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m), p(kN/m), for Loess
  0.7429500E-03  0.5766320E+02                                                                          Line 8(2): y(m), p(kN/m), for Loess
  0.1485900E-02  0.9566809E+02                                                                          Line 8(3): y(m), p(kN/m), for Loess
  0.2228850E-02  0.1229986E+03                                                                          Line 8(4): y(m), p(kN/m), for Loess
  0.2971800E-02  0.1437591E+03                                                                          Line 8(5): y(m), p(kN/m), for Loess
  0.4457700E-02  0.1733631E+03                                                                          Line 8(6): y(m), p(kN/m), for Loess
  0.5943600E-02  0.1934591E+03                                                                          Line 8(7): y(m), p(kN/m), for Loess
  0.8915400E-02  0.2187882E+03                                                                          Line 8(8): y(m), p(kN/m), for Loess
  0.1188720E-01  0.2339027E+03                                                                          Line 8(9): y(m), p(kN/m), for Loess
  0.1783080E-01  0.2509240E+03                                                                          Line 8(10): y(m), p(kN/m), for Loess
  0.2377440E-01  0.2602650E+03                                                                          Line 8(11): y(m), p(kN/m), for Loess
  0.3566160E-01  0.2702831E+03                                                                          Line 8(12): y(m), p(kN/m), for Loess
  0.4754880E-01  0.2755829E+03                                                                          Line 8(13): y(m), p(kN/m), for Loess
  0.6835140E-01  0.2806065E+03                                                                          Line 8(14): y(m), p(kN/m), for Loess
  0.8915400E-01  0.2833614E+03                                                                          Line 8(15): y(m), p(kN/m), for Loess
  0.1188720E+00  0.2856652E+03                                                                          Line 8(16): y(m), p(kN/m), for Loess
  0.1485900E+00  0.2870655E+03                                                                          Line 8(17): y(m), p(kN/m), for Loess
  0.4000000E+01   17                                                                                    Line 7:  p-y curve depth in Loess, no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m), p(kN/m), for Loess
  0.7429500E-03  0.7743344E+02                                                                          Line 8(2): y(m), p(kN/m), for Loess
  0.1485900E-02  0.1284686E+03                                                                          Line 8(3): y(m), p(kN/m), for Loess
  0.2228850E-02  0.1651696E+03                                                                          Line 8(4): y(m), p(kN/m), for Loess
  0.2971800E-02  0.1930479E+03                                                                          Line 8(5): y(m), p(kN/m), for Loess
  0.4457700E-02  0.2328019E+03                                                                          Line 8(6): y(m), p(kN/m), for Loess
  0.5943600E-02  0.2597879E+03                                                                          Line 8(7): y(m), p(kN/m), for Loess
  0.8915400E-02  0.2938012E+03                                                                          Line 8(8): y(m), p(kN/m), for Loess
  0.1188720E-01  0.3140980E+03                                                                          Line 8(9): y(m), p(kN/m), for Loess
  0.1783080E-01  0.3369550E+03                                                                          Line 8(10): y(m), p(kN/m), for Loess
  0.2377440E-01  0.3494987E+03                                                                          Line 8(11): y(m), p(kN/m), for Loess
  0.3566160E-01  0.3629516E+03                                                                          Line 8(12): y(m), p(kN/m), for Loess
  0.4754880E-01  0.3700685E+03                                                                          Line 8(13): y(m), p(kN/m), for Loess
  0.6835140E-01  0.3768145E+03                                                                          Line 8(14): y(m), p(kN/m), for Loess
  0.8915400E-01  0.3805139E+03                                                                          Line 8(15): y(m), p(kN/m), for Loess
  0.1188720E+00  0.3836075E+03                                                                          Line 8(16): y(m), p(kN/m), for Loess
  0.1485900E+00  0.3854880E+03                                                                          Line 8(17): y(m), p(kN/m), for Loess
  0.1000000E+02   17                                                                                    Line 7:  p-y curve depth in stiff clay with free water, no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m), p(kN/m), for stiff clay with free water
  0.6364286E-03  0.1307199E+03                                                                          Line 8(2): y(m), p(kN/m), for stiff clay with free water
  0.1272857E-02  0.1848658E+03                                                                          Line 8(3): y(m), p(kN/m), for stiff clay with free water
  0.1909286E-02  0.2153755E+03                                                                          Line 8(4): y(m), p(kN/m), for stiff clay with free water
  0.2545714E-02  0.2351870E+03                                                                          Line 8(5): y(m), p(kN/m), for stiff clay with free water
  0.3182143E-02  0.2487184E+03                                                                          Line 8(6): y(m), p(kN/m), for stiff clay with free water
  0.3818572E-02  0.2577572E+03                                                                          Line 8(7): y(m), p(kN/m), for stiff clay with free water
  0.4455000E-02  0.2633248E+03                                                                          Line 8(8): y(m), p(kN/m), for stiff clay with free water
  0.5091429E-02  0.2660802E+03                                                                          Line 8(9): y(m), p(kN/m), for stiff clay with free water
  0.5727857E-02  0.2664817E+03                                                                          Line 8(10): y(m), p(kN/m), for stiff clay with free water
  0.6364286E-02  0.2648649E+03                                                                          Line 8(11): y(m), p(kN/m), for stiff clay with free water
  0.7000715E-02  0.2614850E+03                                                                          Line 8(12): y(m), p(kN/m), for stiff clay with free water
  0.7637143E-02  0.2565423E+03                                                                          Line 8(13): y(m), p(kN/m), for stiff clay with free water
  0.1272857E-01  0.1850495E+03                                                                          Line 8(14): y(m), p(kN/m), for stiff clay with free water
  0.1782000E-01  0.1134513E+03                                                                          Line 8(15): y(m), p(kN/m), for stiff clay with free water
  0.2291143E-01  0.4185311E+02                                                                          Line 8(16): y(m), p(kN/m), for stiff clay with free water
  0.2418429E-01  0.4185311E+02                                                                          Line 8(17): y(m), p(kN/m), for stiff clay with free water
    2  121    3                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.3507053E-01  0.3646026E-10  0.5000000E+02 -0.0000000E+00  0.1182257E+06              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+00  0.3420994E-01  0.8188470E+01  0.5000000E+02 -0.0000000E+00  0.1182257E+06              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+00  0.3335091E-01  0.1637569E+02  0.5000000E+02 -0.0000000E+00  0.1182238E+06              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+00  0.3249499E-01  0.2456042E+02  0.5000000E+02 -0.0000000E+00  0.1182194E+06              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.3164376E-01  0.3274142E+02  0.4023829E+02 -0.1301562E+03  0.1182130E+06              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7500000E+00  0.3079875E-01  0.3798891E+02  0.1996902E+02 -0.1401006E+03  0.1182079E+06              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+00  0.2996097E-01  0.4007835E+02 -0.1527925E+01 -0.1465253E+03  0.1182059E+06              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1050000E+01  0.2913083E-01  0.3886487E+02 -0.1921559E+02 -0.8931023E+02  0.1182070E+06              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.2830808E-01  0.3563599E+02 -0.3190198E+02 -0.7984157E+02  0.1182105E+06              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+01  0.2749211E-01  0.3060525E+02 -0.4307408E+02 -0.6911979E+02  0.1182149E+06              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+01  0.2668197E-01  0.2401465E+02 -0.5252745E+02 -0.5692508E+02  0.1182198E+06              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1650000E+01  0.2587640E-01  0.1613958E+02 -0.6001806E+02 -0.4294973E+02  0.1182239E+06              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.2507390E-01  0.7295690E+01 -0.6524632E+02 -0.2676045E+02  0.1182256E+06              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1950000E+01  0.2427279E-01 -0.2151424E+01 -0.6783397E+02 -0.7741542E+01  0.1182257E+06              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+01  0.2347127E-01 -0.1177240E+02 -0.6739217E+02  0.1363224E+02  0.1182254E+06              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2250000E+01  0.2266751E-01 -0.2108485E+02 -0.6386669E+02  0.3337411E+02  0.1182214E+06              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.2185973E-01 -0.2964318E+02 -0.5749437E+02  0.5159020E+02  0.1182158E+06              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2550000E+01  0.2104632E-01 -0.3703621E+02 -0.4847607E+02  0.6865381E+02  0.1182089E+06              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+01  0.2022585E-01 -0.4287889E+02 -0.3696528E+02  0.8482341E+02  0.1182025E+06              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2850000E+01  0.1939722E-01 -0.4680652E+02 -0.2308295E+02  0.1002742E+03  0.1181979E+06              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.1855969E-01 -0.4847085E+02 -0.6928378E+01  0.1151201E+03  0.1181955E+06              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3150000E+01  0.1771292E-01 -0.4753759E+02  0.9814197E+01  0.1081142E+03  0.1181968E+06              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3300000E+01  0.1685711E-01 -0.4416452E+02  0.2548292E+02  0.1008020E+03  0.1182010E+06              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3450000E+01  0.1599289E-01 -0.3851669E+02  0.4003185E+02  0.9318386E+02  0.1182074E+06              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.1512134E-01 -0.3076635E+02  0.5341247E+02  0.8522443E+02  0.1182147E+06              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3750000E+01  0.1424393E-01 -0.2109378E+02  0.6556736E+02  0.7684077E+02  0.1182214E+06              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3900000E+01  0.1336251E-01 -0.9689078E+01  0.7642210E+02  0.6788906E+02  0.1182255E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4050000E+01  0.1247924E-01  0.3244602E+01  0.8587492E+02  0.5814852E+02  0.1182257E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.1159659E-01  0.1748613E+02  0.9378359E+02  0.4730046E+02  0.1182235E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4350000E+01  0.1071727E-01  0.3278926E+02  0.9994853E+02  0.3489869E+02  0.1182130E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+01  0.9844193E-02  0.4887261E+02  0.1040903E+03  0.2032456E+02  0.1181949E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4650000E+01  0.8980417E-02  0.6540582E+02  0.1058182E+03  0.2714605E+01  0.1172082E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.8129196E-02  0.8199007E+02  0.1047147E+03 -0.1742830E+02  0.1086454E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4950000E+01  0.7294956E-02  0.9816860E+02  0.1005529E+03 -0.3806234E+02  0.9625179E+05              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5100000E+01  0.6483663E-02  0.1134724E+03  0.9323711E+02 -0.5948136E+02  0.8450058E+05              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5250000E+01  0.5702585E-02  0.1274136E+03  0.8263032E+02 -0.8194239E+02  0.7535680E+05              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.4959549E-02  0.1394807E+03  0.6856980E+02 -0.1055313E+03  0.6886336E+05              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5550000E+01  0.4262087E-02  0.1491370E+03  0.5089608E+02 -0.1301183E+03  0.6454843E+05              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5700000E+01  0.3616611E-02  0.1558239E+03  0.2948398E+02 -0.1553763E+03  0.6195848E+05              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5850000E+01  0.3027721E-02  0.1589696E+03  0.4267168E+01 -0.1808478E+03  0.6084394E+05              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.2497618E-02  0.1579993E+03 -0.9296418E+01 -0.0000000E+00  0.6117651E+05              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6150000E+01  0.2025625E-02  0.1569824E+03 -0.1203430E+02 -0.3650507E+02  0.6153288E+05              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6300000E+01  0.1611034E-02  0.1550982E+03 -0.1862984E+02 -0.5143552E+02  0.6221446E+05              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6450000E+01  0.1252535E-02  0.1520119E+03 -0.2711460E+02 -0.6169453E+02  0.6338588E+05              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.9479953E-03  0.1474943E+03 -0.3670362E+02 -0.6615917E+02  0.6522057E+05              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6750000E+01  0.6943387E-03  0.1414474E+03 -0.4664288E+02 -0.6636424E+02  0.6792088E+05              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6900000E+01  0.4875389E-03  0.1338698E+03 -0.5641041E+02 -0.6386946E+02  0.7174363E+05              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7050000E+01  0.3227230E-03  0.1248216E+03 -0.6560779E+02 -0.5876225E+02  0.7697238E+05              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.1943940E-03  0.1144220E+03 -0.7383578E+02 -0.5094430E+02  0.8391402E+05              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7350000E+01  0.9674517E-04  0.1028516E+03 -0.8031117E+02 -0.3539422E+02  0.9264328E+05              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7500000E+01  0.2407558E-04  0.9046488E+02 -0.8369974E+02 -0.9786725E+01  0.1024861E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7650000E+01 -0.2873316E-04  0.7784207E+02 -0.8347014E+02  0.1284803E+02  0.1114550E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01 -0.6582753E-04  0.6549576E+02 -0.8009824E+02  0.3211067E+02  0.1171807E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7950000E+01 -0.9034597E-04  0.5386189E+02 -0.7446702E+02  0.4297218E+02  0.1181879E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8100000E+01 -0.1046105E-03  0.4318668E+02 -0.6773962E+02  0.4672655E+02  0.1182021E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8250000E+01 -0.1106543E-03  0.3355625E+02 -0.6059325E+02  0.4855831E+02  0.1182123E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01 -0.1103112E-03  0.2501327E+02 -0.5327758E+02  0.4898403E+02  0.1182190E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8550000E+01 -0.1052074E-03  0.1756862E+02 -0.4597920E+02  0.4832772E+02  0.1182235E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8700000E+01 -0.9676007E-04  0.1120867E+02 -0.3884326E+02  0.4681805E+02  0.1182255E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8850000E+01 -0.8617953E-04  0.5900415E+01 -0.3198468E+02  0.4462969E+02  0.1182257E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01 -0.7447607E-04  0.1595434E+01 -0.2549468E+02  0.4190363E+02  0.1182257E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9150000E+01 -0.6246896E-04 -0.1766959E+01 -0.1944506E+02  0.3875807E+02  0.1182257E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9300000E+01 -0.5079814E-04 -0.4257025E+01 -0.1389112E+02  0.3529443E+02  0.1182257E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9450000E+01 -0.3993748E-04 -0.5952319E+01 -0.8874017E+01  0.3160025E+02  0.1182257E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01 -0.3020964E-04 -0.6935701E+01 -0.4422782E+01  0.2774954E+02  0.1182257E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9750000E+01 -0.2180176E-04 -0.7293662E+01 -0.6798640E+00  0.2215603E+02  0.1182256E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9900000E+01 -0.1478196E-04 -0.7152002E+01  0.2153568E+01  0.1562305E+02  0.1182256E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1005000E+02 -0.9123288E-05 -0.6657735E+01  0.4076291E+01  0.1001326E+02  0.1182257E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.4731677E-05 -0.5937155E+01  0.5231206E+01  0.5385595E+01  0.1182257E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1035000E+02 -0.1469990E-05 -0.5094496E+01  0.5765093E+01  0.1732898E+01  0.1182257E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1050000E+02  0.8221439E-06 -0.4212070E+01  0.5819865E+01 -0.1002605E+01  0.1182257E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1065000E+02  0.2312662E-05 -0.3351562E+01  0.5526097E+01 -0.2914302E+01  0.1182257E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02  0.3165332E-05 -0.2556116E+01  0.4998714E+01 -0.4117464E+01  0.1182257E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1095000E+02  0.3531537E-05 -0.1852923E+01  0.4334601E+01 -0.4737380E+01  0.1182257E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1110000E+02  0.3545105E-05 -0.1256039E+01  0.3611821E+01 -0.4899690E+01  0.1182257E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1125000E+02  0.3319632E-05 -0.7692074E+00  0.2890119E+01 -0.4723006E+01  0.1182257E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02  0.2947767E-05 -0.3885259E+00  0.2212361E+01 -0.4313762E+01  0.1182257E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1155000E+02  0.2501961E-05 -0.1048450E+00  0.1606598E+01 -0.3763074E+01  0.1182257E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1170000E+02  0.2036201E-05  0.9418282E-01  0.1088469E+01 -0.3145319E+01  0.1182257E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1185000E+02  0.1588365E-05  0.2224266E+00  0.6637113E+00 -0.2518115E+01  0.1182257E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02  0.1182861E-05  0.2939789E+00  0.3306029E+00 -0.1923331E+01  0.1182257E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1215000E+02  0.8333041E-06  0.3222115E+00  0.8219106E-01 -0.1388826E+01  0.1182257E+06              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1230000E+02  0.5450690E-06  0.3191464E+00 -0.9176564E-01 -0.9305963E+00  0.1182257E+06              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1245000E+02  0.3175719E-06  0.2950944E+00 -0.2031928E+00 -0.5550998E+00  0.1182257E+06              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02  0.1462354E-06  0.2585077E+00 -0.2644421E+00 -0.2615566E+00  0.1182257E+06              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1275000E+02  0.2409644E-07  0.2159965E+00 -0.2873647E+00 -0.4407841E-01  0.1182257E+06              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1290000E+02 -0.5693535E-07  0.1724608E+00 -0.2826858E+00  0.1064634E+00  0.1182257E+06              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1305000E+02 -0.1051455E-06  0.1312942E+00 -0.2596346E+00  0.2008857E+00  0.1182257E+06              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.1283685E-06  0.9462753E-01 -0.2257828E+00  0.2504725E+00  0.1182257E+06              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1335000E+02 -0.1335825E-06  0.6358210E-01 -0.1870416E+00  0.2660763E+00  0.1182257E+06              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+02 -0.1266960E-06  0.3851371E-01 -0.1477727E+00  0.2575097E+00  0.1182257E+06              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1365000E+02 -0.1124798E-06  0.1923342E-01 -0.1109704E+00  0.2331876E+00  0.1182257E+06              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.9460327E-07  0.5196922E-02 -0.7848337E-01  0.1999724E+00  0.1182257E+06              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1395000E+02 -0.7573765E-07 -0.4340987E-02 -0.5124747E-01  0.1631730E+00  0.1182257E+06              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1410000E+02 -0.5769818E-07 -0.1020684E-01 -0.2951050E-01  0.1266533E+00  0.1182257E+06              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1425000E+02 -0.4160121E-07 -0.1322145E-01 -0.1303576E-01  0.9300991E-01  0.1182257E+06              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.2802047E-07 -0.1414131E-01 -0.1276084E-02  0.6378580E-01  0.1182257E+06              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1455000E+02 -0.1713102E-07 -0.1362385E-01  0.6484858E-02  0.3969343E-01  0.1182257E+06              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1470000E+02 -0.8834374E-08 -0.1221121E-01  0.1102403E-01  0.2082880E-01  0.1182257E+06              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1485000E+02 -0.2861691E-08 -0.1032806E-01  0.1310094E-01  0.6863336E-02  0.1182257E+06              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02  0.1145419E-08 -0.8288908E-02  0.1340616E-01 -0.2793678E-02  0.1182257E+06              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1515000E+02  0.3575035E-08 -0.6311357E-02  0.1253177E-01 -0.8864836E-02  0.1182257E+06              Line 10(102) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1530000E+02  0.4803512E-08 -0.4532303E-02  0.1095894E-01 -0.1210629E-01  0.1182257E+06              Line 10(103) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1545000E+02  0.5169429E-08 -0.3024951E-02  0.9058066E-02 -0.1323865E-01  0.1182257E+06              Line 10(104) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02  0.4959655E-08 -0.1815008E-02  0.7097440E-02 -0.1290304E-01  0.1182257E+06              Line 10(105) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1575000E+02  0.4404460E-08 -0.8951074E-03  0.5256885E-02 -0.1163769E-01  0.1182257E+06              Line 10(106) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1590000E+02  0.3678914E-08 -0.2369181E-03  0.3643797E-02 -0.9870158E-02  0.1182257E+06              Line 10(107) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1605000E+02  0.2908279E-08  0.1992287E-03  0.2309472E-02 -0.7920843E-02  0.1182257E+06              Line 10(108) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02  0.2175560E-08  0.4571262E-03  0.1264383E-02 -0.6013682E-02  0.1182257E+06              Line 10(109) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1635000E+02  0.1529838E-08  0.5796462E-03  0.4915342E-03 -0.4290966E-02  0.1182257E+06              Line 10(110) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1650000E+02  0.9944309E-09  0.6055313E-03 -0.4251223E-04 -0.2829653E-02  0.1182257E+06              Line 10(111) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1665000E+02  0.5742649E-09  0.5676570E-03 -0.3790423E-03 -0.1657415E-02  0.1182257E+06              Line 10(112) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02  0.2621320E-09  0.4924045E-03 -0.5608890E-03 -0.7672080E-03  0.1182257E+06              Line 10(113) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1695000E+02  0.4371051E-10  0.3998148E-03 -0.6281578E-03 -0.1297088E-03  0.1182257E+06              Line 10(114) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1710000E+02 -0.9862068E-10  0.3042457E-03 -0.6156364E-03  0.2966609E-03  0.1182257E+06              Line 10(115) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1725000E+02 -0.1830497E-09  0.2153053E-03 -0.5515314E-03  0.5580727E-03  0.1182257E+06              Line 10(116) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02 -0.2265031E-09  0.1388886E-03 -0.4571940E-03  0.6997587E-03  0.1182257E+06              Line 10(117) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1755000E+02 -0.2435241E-09  0.7819544E-04 -0.3475439E-03  0.7622426E-03  0.1182257E+06              Line 10(118) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1770000E+02 -0.2456634E-09  0.3464080E-04 -0.2319563E-03  0.7789249E-03  0.1182257E+06              Line 10(119) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1785000E+02 -0.2412101E-09  0.8606693E-05 -0.1154412E-03  0.7746100E-03  0.1182257E+06              Line 10(120) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02 -0.2351188E-09  0.0000000E+00  0.0000000E+00  0.7646063E-03  0.1182257E+06              Line 10(121) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.2994049E-01 -0.1988410E+03  0.5000000E+02 -0.0000000E+00  0.5069385E+05              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+00  0.2989637E-01 -0.1913057E+03  0.5000000E+02 -0.0000000E+00  0.5069385E+05              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+00  0.2976733E-01 -0.1837025E+03  0.5000000E+02 -0.0000000E+00  0.5381522E+05              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+00  0.2956149E-01 -0.1760378E+03  0.5000000E+02 -0.0000000E+00  0.5568883E+05              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.2928452E-01 -0.1683162E+03  0.5232607E+02  0.3101428E+02  0.5782366E+05              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7500000E+00  0.2894206E-01 -0.1598444E+03  0.5519503E+02  0.7238552E+01  0.6049381E+05              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+00  0.2854015E-01 -0.1511622E+03  0.5427761E+02 -0.1947093E+02  0.6367645E+05              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1050000E+01  0.2808482E-01 -0.1428754E+03  0.5090090E+02 -0.2555182E+02  0.6721834E+05              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.2758167E-01 -0.1351252E+03  0.4645340E+02 -0.3374821E+02  0.7104131E+05              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+01  0.2703572E-01 -0.1281001E+03  0.4103389E+02 -0.3851185E+02  0.7496814E+05              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+01  0.2645133E-01 -0.1219107E+03  0.3511909E+02 -0.4035216E+02  0.7880941E+05              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1650000E+01  0.2583213E-01 -0.1166015E+03  0.2913039E+02 -0.3949717E+02  0.8240211E+05              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.2518109E-01 -0.1121554E+03  0.2347097E+02 -0.3596180E+02  0.8559780E+05              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1950000E+01  0.2450058E-01 -0.1084949E+03  0.1855623E+02 -0.2956807E+02  0.8836295E+05              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+01  0.2379243E-01 -0.1054776E+03  0.1484378E+02 -0.1993120E+02  0.9068592E+05              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2250000E+01  0.2305812E-01 -0.1028878E+03  0.1286845E+02 -0.6406644E+01  0.9272945E+05              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.2229884E-01 -0.1004222E+03  0.1322389E+02  0.1114593E+02  0.9469647E+05              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2550000E+01  0.2151570E-01 -0.9768674E+02  0.1629916E+02  0.2985759E+02  0.9688511E+05              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+01  0.2070987E-01 -0.9426131E+02  0.2220751E+02  0.4892046E+02  0.9961846E+05              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2850000E+01  0.1988276E-01 -0.8971813E+02  0.3097104E+02  0.6792666E+02  0.1031439E+06              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.1903607E-01 -0.8363095E+02  0.4255834E+02  0.8657063E+02  0.1076331E+06              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3150000E+01  0.1817190E-01 -0.7558194E+02  0.5491600E+02  0.7819822E+02  0.1128258E+06              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3300000E+01  0.1729266E-01 -0.6576142E+02  0.6603304E+02  0.7002890E+02  0.1171061E+06              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3450000E+01  0.1640078E-01 -0.5435514E+02  0.7593807E+02  0.6203817E+02  0.1181872E+06              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.1549856E-01 -0.4154472E+02  0.8465390E+02  0.5417292E+02  0.1182042E+06              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3750000E+01  0.1458843E-01 -0.2750908E+02  0.9219101E+02  0.4632191E+02  0.1182173E+06              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3900000E+01  0.1367306E-01 -0.1242701E+02  0.9853751E+02  0.3829808E+02  0.1182251E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4050000E+01  0.1275532E-01  0.3518653E+01  0.1036470E+03  0.2982834E+02  0.1182257E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.1183826E-01  0.2013492E+02  0.1074246E+03  0.2054005E+02  0.1182219E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4350000E+01  0.1092503E-01  0.3721028E+02  0.1097106E+03  0.9939738E+01  0.1182087E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+01  0.1001888E-01  0.5450361E+02  0.1102621E+03 -0.2586024E+01  0.1181869E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4650000E+01  0.9123105E-02  0.7173046E+02  0.1088350E+03 -0.1644263E+02  0.1148622E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.8241383E-02  0.8857610E+02  0.1052519E+03 -0.3133220E+02  0.1039224E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4950000E+01  0.7378838E-02  0.1047014E+03  0.9933367E+02 -0.4757720E+02  0.9120802E+05              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5100000E+01  0.6542122E-02  0.1197356E+03  0.9085308E+02 -0.6549737E+02  0.8025354E+05              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5250000E+01  0.5738976E-02  0.1332692E+03  0.7954297E+02 -0.8530406E+02  0.7206613E+05              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.4977437E-02  0.1448502E+03  0.6512026E+02 -0.1069987E+03  0.6635605E+05              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5550000E+01  0.4265015E-02  0.1539845E+03  0.4732035E+02 -0.1303336E+03  0.6261179E+05              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5700000E+01  0.3607928E-02  0.1601420E+03  0.2593193E+02 -0.1548453E+03  0.6041386E+05              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5850000E+01  0.3010483E-02  0.1627677E+03  0.8230455E+00 -0.1799399E+03  0.5954529E+05              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.2474541E-02  0.1612956E+03 -0.1267245E+02 -0.0000000E+00  0.6002639E+05              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6150000E+01  0.1999059E-02  0.1597751E+03 -0.1540902E+02 -0.3648771E+02  0.6053568E+05              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6300000E+01  0.1582963E-02  0.1573861E+03 -0.2198703E+02 -0.5121909E+02  0.6136303E+05              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6450000E+01  0.1224575E-02  0.1537986E+03 -0.3041928E+02 -0.6121088E+02  0.6267627E+05              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.9213992E-03  0.1487896E+03 -0.3990274E+02 -0.6523523E+02  0.6466398E+05              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6750000E+01  0.6699950E-03  0.1422714E+03 -0.4968558E+02 -0.6520260E+02  0.6752618E+05              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6900000E+01  0.4659962E-03  0.1342483E+03 -0.5925990E+02 -0.6245509E+02  0.7153743E+05              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7050000E+01  0.3042213E-03  0.1247861E+03 -0.6822392E+02 -0.5706508E+02  0.7700724E+05              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.1789064E-03  0.1140108E+03 -0.7617004E+02 -0.4888322E+02  0.8424005E+05              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7350000E+01  0.8404313E-04  0.1021112E+03 -0.8214232E+02 -0.3074718E+02  0.9328111E+05              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7500000E+01  0.1380969E-04  0.8950013E+02 -0.8486938E+02 -0.5613639E+01  0.1032443E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7650000E+01 -0.3691900E-04  0.7674716E+02 -0.8405228E+02  0.1650833E+02  0.1121709E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01 -0.7225322E-04  0.6435330E+02 -0.8017077E+02  0.3524512E+02  0.1175311E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7950000E+01 -0.9526774E-04  0.5274261E+02 -0.7421749E+02  0.4413189E+02  0.1181898E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8100000E+01 -0.1082415E-03  0.4211684E+02 -0.6734239E+02  0.4753620E+02  0.1182035E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8250000E+01 -0.1131984E-03  0.3255423E+02 -0.6009319E+02  0.4911977E+02  0.1182132E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01 -0.1119591E-03  0.2409186E+02 -0.5270753E+02  0.4935570E+02  0.1182198E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8550000E+01 -0.1061346E-03  0.1673632E+02 -0.4536475E+02  0.4854799E+02  0.1182237E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8700000E+01 -0.9712481E-04  0.1047057E+02 -0.3820506E+02  0.4691458E+02  0.1182255E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8850000E+01 -0.8612235E-04  0.5258798E+01 -0.3133968E+02  0.4462374E+02  0.1182257E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01 -0.7411907E-04  0.1050260E+01 -0.2485698E+02  0.4181233E+02  0.1182257E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9150000E+01 -0.6191591E-04 -0.2217661E+01 -0.1882638E+02  0.3859566E+02  0.1182257E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9300000E+01 -0.5013481E-04 -0.4616841E+01 -0.1330123E+02  0.3507293E+02  0.1182257E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9450000E+01 -0.3923235E-04 -0.6226178E+01 -0.8321033E+01  0.3132976E+02  0.1182257E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01 -0.2951482E-04 -0.7129647E+01 -0.3913436E+01  0.2743819E+02  0.1182256E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9750000E+01 -0.2115416E-04 -0.7414671E+01 -0.2432281E+00  0.2149791E+02  0.1182256E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9900000E+01 -0.1420461E-04 -0.7214864E+01  0.2495080E+01  0.1501286E+02  0.1182256E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1005000E+02 -0.8628162E-05 -0.6676168E+01  0.4331282E+01  0.9469839E+01  0.1182257E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.4322278E-05 -0.5923385E+01  0.5410491E+01  0.4919616E+01  0.1182257E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1035000E+02 -0.1143696E-05 -0.5059008E+01  0.5880581E+01  0.1348246E+01  0.1182257E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1050000E+02  0.1072086E-05 -0.4163526E+01  0.5883643E+01 -0.1307409E+01  0.1182257E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1065000E+02  0.2495492E-05 -0.3296827E+01  0.5549736E+01 -0.3144694E+01  0.1182257E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02  0.3291465E-05 -0.2500381E+01  0.4992768E+01 -0.4281538E+01  0.1182257E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1095000E+02  0.3611581E-05 -0.1799889E+01  0.4308296E+01 -0.4844755E+01  0.1182257E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1110000E+02  0.3589153E-05 -0.1208130E+01  0.3572897E+01 -0.4960569E+01  0.1182257E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1125000E+02  0.3336801E-05 -0.7278003E+00  0.2844797E+01 -0.4747434E+01  0.1182257E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02  0.2945939E-05 -0.3541767E+00  0.2165408E+01 -0.4311087E+01  0.1182257E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1155000E+02  0.2487672E-05 -0.7749870E-01  0.1561458E+01 -0.3741582E+01  0.1182257E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1170000E+02  0.2014655E-05  0.1150055E+00  0.1047436E+01 -0.3112038E+01  0.1182257E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1185000E+02  0.1563526E-05  0.2374714E+00  0.6281279E+00 -0.2478736E+01  0.1182257E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02  0.1157591E-05  0.3041296E+00  0.3010544E+00 -0.1882243E+01  0.1182257E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1215000E+02  0.8095363E-06  0.3283909E+00  0.5869514E-01 -0.1349214E+01  0.1182257E+06              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1230000E+02  0.5239788E-06  0.3222450E+00 -0.1095901E+00 -0.8945889E+00  0.1182257E+06              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1245000E+02  0.2997489E-06  0.2959217E+00 -0.2159802E+00 -0.5239461E+00  0.1182257E+06              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02  0.1318370E-06  0.2577646E+00 -0.2729614E+00 -0.2358037E+00  0.1182257E+06              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1275000E+02  0.1298139E-07  0.2142627E+00 -0.2924277E+00 -0.2374621E-01  0.1182257E+06              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1290000E+02 -0.6509709E-07  0.1701939E+00 -0.2850793E+00  0.1217250E+00  0.1182257E+06              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1305000E+02 -0.1107853E-06  0.1288380E+00 -0.2600753E+00  0.2116609E+00  0.1182257E+06              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.1319539E-06  0.9222478E-01 -0.2248906E+00  0.2574684E+00  0.1182257E+06              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1335000E+02 -0.1355708E-06  0.6139060E-01 -0.1853277E+00  0.2700366E+00  0.1182257E+06              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+02 -0.1275042E-06  0.3662290E-01 -0.1456386E+00  0.2591523E+00  0.1182257E+06              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1365000E+02 -0.1124678E-06  0.1768055E-01 -0.1087150E+00  0.2331625E+00  0.1182257E+06              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.9406648E-07  0.3981658E-02 -0.7631495E-01  0.1988377E+00  0.1182257E+06              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1395000E+02 -0.7490743E-07 -0.5243987E-02 -0.4929830E-01  0.1613843E+00  0.1182257E+06              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1410000E+02 -0.5674639E-07 -0.1083769E-01 -0.2785217E-01  0.1245640E+00  0.1182257E+06              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1425000E+02 -0.4064791E-07 -0.1362705E-01 -0.1169398E-01  0.9087856E-01  0.1182257E+06              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.2714284E-07 -0.1436956E-01 -0.2439922E-03  0.6178796E-01  0.1182257E+06              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1455000E+02 -0.1637250E-07 -0.1371966E-01  0.7235298E-02  0.3793591E-01  0.1182257E+06              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1470000E+02 -0.8213210E-08 -0.1221412E-01  0.1153281E-01  0.1936429E-01  0.1182257E+06              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1485000E+02 -0.2378432E-08 -0.1027102E-01  0.1341296E-01  0.5704314E-02  0.1182257E+06              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02  0.1501628E-08 -0.8198002E-02  0.1356610E-01 -0.3662472E-02  0.1182257E+06              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1515000E+02  0.3821495E-08 -0.6206146E-02  0.1258071E-01 -0.9475971E-02  0.1182257E+06              Line 10(102) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1530000E+02  0.4960247E-08 -0.4426555E-02  0.1093242E-01 -0.1250131E-01  0.1182257E+06              Line 10(103) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1545000E+02  0.5256563E-08 -0.2927569E-02  0.8985184E-02 -0.1346180E-01  0.1182257E+06              Line 10(104) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02  0.4995722E-08 -0.1731028E-02  0.7000784E-02 -0.1299687E-01  0.1182257E+06              Line 10(105) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1575000E+02  0.4405443E-08 -0.8266530E-03  0.5152998E-02 -0.1164028E-01  0.1182257E+06              Line 10(106) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1590000E+02  0.3657840E-08 -0.1840584E-03  0.3543955E-02 -0.9813618E-02  0.1182257E+06              Line 10(107) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1605000E+02  0.2875208E-08  0.2377578E-03  0.2220626E-02 -0.7830772E-02  0.1182257E+06              Line 10(108) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02  0.2137824E-08  0.4833455E-03  0.1190115E-02 -0.5909374E-02  0.1182257E+06              Line 10(109) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1635000E+02  0.1492429E-08  0.5958986E-03  0.4329592E-03 -0.4186038E-02  0.1182257E+06              Line 10(110) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1650000E+02  0.9604404E-09  0.6141751E-03 -0.8596364E-04 -0.2732933E-02  0.1182257E+06              Line 10(111) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1665000E+02  0.5453383E-09  0.5708672E-03 -0.4089782E-03 -0.1573928E-02  0.1182257E+06              Line 10(112) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02  0.2388802E-09  0.4920589E-03 -0.5794594E-03 -0.6991546E-03  0.1182257E+06              Line 10(113) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1695000E+02  0.2606773E-10  0.3974448E-03 -0.6376976E-03 -0.7735468E-04  0.1182257E+06              Line 10(114) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1710000E+02 -0.1111055E-09  0.3010296E-03 -0.6184330E-03  0.3342164E-03  0.1182257E+06              Line 10(115) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1725000E+02 -0.1909886E-09  0.2120885E-03 -0.5496961E-03  0.5822764E-03  0.1182257E+06              Line 10(116) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02 -0.2305083E-09  0.1362163E-03 -0.4526154E-03  0.7121322E-03  0.1182257E+06              Line 10(117) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1755000E+02 -0.2441041E-09  0.7634638E-04 -0.3419011E-03  0.7640580E-03  0.1182257E+06              Line 10(118) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1770000E+02 -0.2431701E-09  0.3365611E-04 -0.2267703E-03  0.7710196E-03  0.1182257E+06              Line 10(119) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1785000E+02 -0.2358310E-09  0.8308659E-05 -0.1121437E-03  0.7573358E-03  0.1182257E+06              Line 10(120) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02 -0.2269106E-09  0.0000000E+00  0.0000000E+00  0.7379131E-03  0.1182257E+06              Line 10(121) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.5000000E+02  0.3507053E-01  0.1589696E+03  0.1058182E+03 -0.5737254E-02                             Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)
  0.5000000E+02  0.2994049E-01 -0.1988410E+03  0.1102621E+03  0.4625929E-16                             Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
