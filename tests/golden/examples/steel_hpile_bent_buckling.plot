    3    1    0    0                                                                                    Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Total number of axial thrusts for elastic-plastic section
  150            0.1500000E+03  0.7300007E+04                                                           Line 4a : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) for elastic-plastic EI at top of section
  0.7300000E+02  0.2621600E+08  0.2784559E-05                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=1
  0.1460000E+03  0.2621600E+08  0.5569118E-05                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=2
  0.2190000E+03  0.2621600E+08  0.8353677E-05                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=3
  0.2920000E+03  0.2621600E+08  0.1113824E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=4
  0.3650000E+03  0.2621600E+08  0.1392280E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=5
  0.4380000E+03  0.2621600E+08  0.1670735E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=6
  0.5110000E+03  0.2621600E+08  0.1949191E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=7
  0.5840000E+03  0.2621600E+08  0.2227647E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=8
  0.6570000E+03  0.2621600E+08  0.2506103E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=9
  0.7300000E+03  0.2621600E+08  0.2784559E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=10
  0.8030000E+03  0.2621600E+08  0.3063015E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=11
  0.8760000E+03  0.2621600E+08  0.3341471E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=12
  0.9490000E+03  0.2621600E+08  0.3619927E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=13
  0.1022000E+04  0.2621600E+08  0.3898383E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=14
  0.1095000E+04  0.2621600E+08  0.4176839E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=15
  0.1168000E+04  0.2621600E+08  0.4455294E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=16
  0.1241000E+04  0.2621600E+08  0.4733750E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=17
  0.1314000E+04  0.2621600E+08  0.5012206E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=18
  0.1387000E+04  0.2621600E+08  0.5290662E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=19
  0.1460000E+04  0.2621600E+08  0.5569118E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=20
  0.1533000E+04  0.2621600E+08  0.5847574E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=21
  0.1606000E+04  0.2621600E+08  0.6126030E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=22
  0.1679000E+04  0.2621600E+08  0.6404486E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=23
  0.1752000E+04  0.2621600E+08  0.6682942E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=24
  0.1825000E+04  0.2621600E+08  0.6961398E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=25
  0.1898000E+04  0.2621600E+08  0.7239854E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=26
  0.1971000E+04  0.2621600E+08  0.7518309E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=27
  0.2044000E+04  0.2621600E+08  0.7796765E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=28
  0.2117000E+04  0.2621600E+08  0.8075221E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=29
  0.2190000E+04  0.2621600E+08  0.8353677E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=30
  0.2263000E+04  0.2621600E+08  0.8632133E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=31
  0.2336000E+04  0.2621600E+08  0.8910589E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=32
  0.2409000E+04  0.2621600E+08  0.9189045E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=33
  0.2482000E+04  0.2621600E+08  0.9467501E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=34
  0.2555000E+04  0.2621600E+08  0.9745957E-04                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=35
  0.2628000E+04  0.2621600E+08  0.1002441E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=36
  0.2701000E+04  0.2621600E+08  0.1030287E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=37
  0.2774000E+04  0.2621600E+08  0.1058132E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=38
  0.2847000E+04  0.2621600E+08  0.1085978E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=39
  0.2920000E+04  0.2621600E+08  0.1113824E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=40
  0.2993000E+04  0.2621600E+08  0.1141669E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=41
  0.3066000E+04  0.2621600E+08  0.1169515E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=42
  0.3139000E+04  0.2621600E+08  0.1197360E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=43
  0.3212000E+04  0.2621600E+08  0.1225206E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=44
  0.3285000E+04  0.2621600E+08  0.1253052E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=45
  0.3358000E+04  0.2621600E+08  0.1280897E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=46
  0.3431000E+04  0.2621600E+08  0.1308743E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=47
  0.3504000E+04  0.2621600E+08  0.1336588E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=48
  0.3577000E+04  0.2621600E+08  0.1364434E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=49
  0.3650000E+04  0.2621600E+08  0.1392280E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=50
  0.3723000E+04  0.2621600E+08  0.1420125E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=51
  0.3796000E+04  0.2621600E+08  0.1447971E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=52
  0.3869000E+04  0.2621600E+08  0.1475816E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=53
  0.3942000E+04  0.2621600E+08  0.1503662E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=54
  0.4015000E+04  0.2621600E+08  0.1531507E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=55
  0.4088000E+04  0.2621600E+08  0.1559353E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=56
  0.4161000E+04  0.2621600E+08  0.1587199E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=57
  0.4234000E+04  0.2621600E+08  0.1615044E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=58
  0.4307000E+04  0.2621600E+08  0.1642890E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=59
  0.4380000E+04  0.2621600E+08  0.1670735E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=60
  0.4453000E+04  0.2621600E+08  0.1698581E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=61
  0.4526000E+04  0.2621600E+08  0.1726427E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=62
  0.4599000E+04  0.2621600E+08  0.1754272E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=63
  0.4672000E+04  0.2621600E+08  0.1782118E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=64
  0.4745000E+04  0.2621600E+08  0.1809963E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=65
  0.4818000E+04  0.2621600E+08  0.1837809E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=66
  0.4891000E+04  0.2621600E+08  0.1865655E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=67
  0.4964000E+04  0.2621600E+08  0.1893500E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=68
  0.5037000E+04  0.2621600E+08  0.1921346E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=69
  0.5110000E+04  0.2621600E+08  0.1949191E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=70
  0.5183000E+04  0.2621600E+08  0.1977037E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=71
  0.5256000E+04  0.2621600E+08  0.2004883E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=72
  0.5329000E+04  0.2621600E+08  0.2032728E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=73
  0.5402000E+04  0.2621600E+08  0.2060574E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=74
  0.5475000E+04  0.2621600E+08  0.2088419E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=75
  0.5548000E+04  0.2621600E+08  0.2116265E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=76
  0.5621000E+04  0.2621600E+08  0.2144110E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=77
  0.5694000E+04  0.2621600E+08  0.2171956E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=78
  0.5767000E+04  0.2621600E+08  0.2199802E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=79
  0.5840000E+04  0.2621600E+08  0.2227647E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=80
  0.5913000E+04  0.2621600E+08  0.2255493E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=81
  0.5986000E+04  0.2621600E+08  0.2283338E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=82
  0.6059000E+04  0.2621600E+08  0.2311184E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=83
  0.6132000E+04  0.2621600E+08  0.2339030E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=84
  0.6205000E+04  0.2621600E+08  0.2366875E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=85
  0.6278000E+04  0.2621600E+08  0.2394721E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=86
  0.6351000E+04  0.2621600E+08  0.2422566E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=87
  0.6424000E+04  0.2621600E+08  0.2450412E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=88
  0.6497000E+04  0.2621600E+08  0.2478258E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=89
  0.6570000E+04  0.2621600E+08  0.2506103E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=90
  0.6643000E+04  0.2621600E+08  0.2533949E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=91
  0.6716000E+04  0.2621600E+08  0.2561794E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=92
  0.6789000E+04  0.2621600E+08  0.2589640E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=93
  0.6862000E+04  0.2621600E+08  0.2617486E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=94
  0.6935000E+04  0.2621600E+08  0.2645331E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=95
  0.7008000E+04  0.2621600E+08  0.2673177E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=96
  0.7081000E+04  0.2621600E+08  0.2701022E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=97
  0.7154000E+04  0.2621600E+08  0.2728868E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=98
  0.7227000E+04  0.2621600E+08  0.2756713E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=99
  0.7300000E+04  0.2621600E+08  0.2784559E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=100
  0.7300000E+04  0.2184667E+08  0.3341471E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=101
  0.7300000E+04  0.1872572E+08  0.3898383E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=102
  0.7300000E+04  0.1638500E+08  0.4455294E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=103
  0.7300001E+04  0.1456445E+08  0.5012206E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=104
  0.7300001E+04  0.1310800E+08  0.5569118E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=105
  0.7300001E+04  0.1191637E+08  0.6126030E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=106
  0.7300001E+04  0.1092333E+08  0.6682942E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=107
  0.7300001E+04  0.1008308E+08  0.7239854E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=108
  0.7300001E+04  0.9362859E+07  0.7796765E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=109
  0.7300001E+04  0.8738668E+07  0.8353677E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=110
  0.7300002E+04  0.8192502E+07  0.8910589E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=111
  0.7300002E+04  0.7710590E+07  0.9467501E-03                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=112
  0.7300002E+04  0.7282224E+07  0.1002441E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=113
  0.7300002E+04  0.6898949E+07  0.1058132E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=114
  0.7300002E+04  0.6554002E+07  0.1113824E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=115
  0.7300002E+04  0.6241907E+07  0.1169515E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=116
  0.7300002E+04  0.5958184E+07  0.1225206E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=117
  0.7300003E+04  0.5699132E+07  0.1280897E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=118
  0.7300003E+04  0.5461669E+07  0.1336588E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=119
  0.7300003E+04  0.5243202E+07  0.1392280E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=120
  0.7300003E+04  0.5041541E+07  0.1447971E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=121
  0.7300003E+04  0.4854817E+07  0.1503662E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=122
  0.7300003E+04  0.4681431E+07  0.1559353E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=123
  0.7300004E+04  0.4520002E+07  0.1615044E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=124
  0.7300004E+04  0.4369336E+07  0.1670735E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=125
  0.7300004E+04  0.4228389E+07  0.1726427E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=126
  0.7300004E+04  0.4096252E+07  0.1782118E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=127
  0.7300004E+04  0.3972123E+07  0.1837809E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=128
  0.7300004E+04  0.3855296E+07  0.1893500E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=129
  0.7300004E+04  0.3745145E+07  0.1949191E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=130
  0.7300005E+04  0.3641113E+07  0.2004883E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=131
  0.7300005E+04  0.3542705E+07  0.2060574E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=132
  0.7300005E+04  0.3449476E+07  0.2116265E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=133
  0.7300005E+04  0.3361028E+07  0.2171956E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=134
  0.7300005E+04  0.3277002E+07  0.2227647E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=135
  0.7300005E+04  0.3197075E+07  0.2283338E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=136
  0.7300005E+04  0.3120955E+07  0.2339030E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=137
  0.7300006E+04  0.3048374E+07  0.2394721E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=138
  0.7300006E+04  0.2979093E+07  0.2450412E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=139
  0.7300006E+04  0.2912891E+07  0.2506103E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=140
  0.7300006E+04  0.2849568E+07  0.2561794E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=141
  0.7300006E+04  0.2788939E+07  0.2617486E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=142
  0.7300006E+04  0.2730836E+07  0.2673177E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=143
  0.7300006E+04  0.2675104E+07  0.2728868E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=144
  0.7300007E+04  0.2621602E+07  0.2784559E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=145
  0.7300007E+04  0.2570198E+07  0.2840250E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=146
  0.7300007E+04  0.2520772E+07  0.2895941E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=147
  0.7300007E+04  0.2473210E+07  0.2951633E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=148
  0.7300007E+04  0.2427410E+07  0.3007324E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=149
  0.7300007E+04  0.2383275E+07  0.3063015E-02                                                           Line 5a : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=150
    0                                                                                                   Line 6 : number of output p-y curves
    2  121    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.1902950E+01  0.4850934E-06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.1844439E+01  0.3877666E+05  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.1785982E+01  0.7754533E+05  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.1727630E+01  0.1162980E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.1669439E+01  0.1550268E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.1611460E+01  0.1937236E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.1553747E+01  0.2323805E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.1496354E+01  0.2709895E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.1439332E+01  0.3095427E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.1382736E+01  0.3480322E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.1326617E+01  0.3864500E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.1271029E+01  0.4247881E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.1216025E+01  0.4630388E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.1161656E+01  0.5011941E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.1107976E+01  0.5392462E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.1055036E+01  0.5771872E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.1002889E+01  0.6150093E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.9515859E+00  0.6527047E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.9011795E+00  0.6902656E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.8517209E+00  0.7276844E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.8032616E+00  0.7649533E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.7558527E+00  0.8020647E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.7095452E+00  0.8390108E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.6643898E+00  0.8757841E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.6204371E+00  0.9123770E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.5777373E+00  0.9487820E+06  0.4865453E+04 -0.4484905E+02  0.2621600E+11              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.5363403E+00  0.9833770E+06  0.4582781E+04 -0.4937478E+02  0.2621600E+11              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.4962937E+00  0.1015992E+07  0.4273298E+04 -0.5378640E+02  0.2621600E+11              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.4576423E+00  0.1046461E+07  0.3937757E+04 -0.5806066E+02  0.2621600E+11              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.4204279E+00  0.1074625E+07  0.3577054E+04 -0.6217360E+02  0.2621600E+11              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.3846892E+00  0.1100329E+07  0.3192232E+04 -0.6610043E+02  0.2621600E+11              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.3504614E+00  0.1123427E+07  0.2784484E+04 -0.6981554E+02  0.2621600E+11              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.3177764E+00  0.1143780E+07  0.2355160E+04 -0.7329234E+02  0.2621600E+11              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.2866620E+00  0.1161258E+07  0.1905774E+04 -0.7650321E+02  0.2621600E+11              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.2571422E+00  0.1175744E+07  0.1438006E+04 -0.7941936E+02  0.2621600E+11              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.2292370E+00  0.1187128E+07  0.9537159E+03 -0.8201062E+02  0.2621600E+11              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.2029620E+00  0.1195316E+07  0.4549482E+03 -0.8424528E+02  0.2621600E+11              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.1783283E+00  0.1200224E+07 -0.5605680E+02 -0.8608973E+02  0.2621600E+11              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.1553429E+00  0.1201786E+07 -0.5768505E+03 -0.8750817E+02  0.2621600E+11              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.1340077E+00  0.1199950E+07 -0.1104761E+04 -0.8846203E+02  0.2621600E+11              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03  0.1143203E+00  0.1194682E+07 -0.1636875E+04 -0.8890934E+02  0.2621600E+11              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03  0.9627347E-01  0.1185967E+07 -0.2635739E+04 -0.2440454E+03  0.2621600E+11              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.7985520E-01  0.1168223E+07 -0.4120135E+04 -0.2507530E+03  0.2621600E+11              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03  0.6504115E-01  0.1141211E+07 -0.5630139E+04 -0.2525818E+03  0.2621600E+11              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03  0.5179422E-01  0.1104870E+07 -0.7134980E+04 -0.2490316E+03  0.2621600E+11              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.4006451E-01  0.1059337E+07 -0.8600844E+04 -0.2395899E+03  0.2621600E+11              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03  0.2978948E-01  0.1004961E+07 -0.9929702E+04 -0.2033625E+03  0.2621600E+11              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03  0.2089447E-01  0.9430565E+06 -0.1099010E+05 -0.1501053E+03  0.2621600E+11              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.1329448E-01  0.8755540E+06 -0.1174119E+05 -0.1002575E+03  0.2621600E+11              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.6896800E-02  0.8042618E+06 -0.1220539E+05 -0.5447509E+02  0.2621600E+11              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03  0.1603541E-02  0.7308429E+06 -0.1240853E+05 -0.1323870E+02  0.2621600E+11              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.2686120E-02  0.6567969E+06 -0.1237884E+05  0.2313619E+02  0.2621600E+11              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03 -0.6073863E-02  0.5834485E+06 -0.1214597E+05  0.5448591E+02  0.2621600E+11              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03 -0.8660410E-02  0.5119413E+06 -0.1174017E+05  0.8078318E+02  0.2621600E+11              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.1054396E-01  0.4432370E+06 -0.1119146E+05  0.1021202E+03  0.2621600E+11              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03 -0.1181884E-01  0.3781176E+06 -0.1052902E+05  0.1186908E+03  0.2621600E+11              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03 -0.1257450E-01  0.3171933E+06 -0.9780633E+04  0.1307725E+03  0.2621600E+11              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03 -0.1289458E-01  0.2609114E+06 -0.8972189E+04  0.1387088E+03  0.2621600E+11              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03 -0.1285638E-01  0.2095693E+06 -0.8127388E+04  0.1428916E+03  0.2621600E+11              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03 -0.1253040E-01  0.1633281E+06 -0.7267475E+04  0.1437458E+03  0.2621600E+11              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.1198013E-01  0.1222282E+06 -0.6411096E+04  0.1417140E+03  0.2621600E+11              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03 -0.1126202E-01  0.8620471E+05 -0.5574224E+04  0.1372435E+03  0.2621600E+11              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03 -0.1042553E-01  0.5510428E+05 -0.4770169E+04  0.1307749E+03  0.2621600E+11              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03 -0.9513369E-02  0.2870039E+05 -0.4009647E+04  0.1227323E+03  0.2621600E+11              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03 -0.8561799E-02  0.6708956E+04 -0.3300904E+04  0.1135153E+03  0.2621600E+11              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03 -0.7601015E-02 -0.1119731E+05 -0.2649879E+04  0.1034929E+03  0.2621600E+11              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.6655609E-02 -0.2537552E+05 -0.2060404E+04  0.9299873E+02  0.2621600E+11              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03 -0.5745048E-02 -0.3620055E+05 -0.1534423E+04  0.8232827E+02  0.2621600E+11              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.4884197E-02 -0.4405431E+05 -0.1072227E+04  0.7173723E+02  0.2621600E+11              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.4083843E-02 -0.4931645E+05 -0.6726915E+03  0.6144116E+02  0.2621600E+11              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.3351210E-02 -0.5235656E+05 -0.3335194E+03  0.5161619E+02  0.2621600E+11              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03 -0.2690474E-02 -0.5352769E+05 -0.5146875E+02  0.4240071E+02  0.2621600E+11              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.2103242E-02 -0.5316138E+05  0.1774265E+03  0.3389771E+02  0.2621600E+11              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03 -0.1589012E-02 -0.5156379E+05  0.3576528E+03  0.2617770E+02  0.2621600E+11              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03 -0.1145590E-02 -0.4901319E+05  0.4940319E+03  0.1928201E+02  0.2621600E+11              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.7694725E-03 -0.4575834E+05  0.5915570E+03  0.1322634E+02  0.2621600E+11              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03 -0.4561910E-03 -0.4201792E+05  0.6552492E+03  0.8004397E+01  0.2621600E+11              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03 -0.2006089E-03 -0.3798068E+05  0.6900371E+03  0.3591595E+01  0.2621600E+11              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.2817873E-05 -0.3380632E+05  0.7006576E+03 -0.5145658E-01  0.2621600E+11              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03  0.1598216E-03 -0.2962685E+05  0.6915765E+03 -0.2975574E+01  0.2621600E+11              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.2761414E-03 -0.2554840E+05  0.6669300E+03 -0.5239900E+01  0.2621600E+11              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.3573781E-03 -0.2165333E+05  0.6304831E+03 -0.6909096E+01  0.2621600E+11              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03  0.4088802E-03 -0.1800252E+05  0.5856032E+03 -0.8050873E+01  0.2621600E+11              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03  0.4356611E-03 -0.1463783E+05  0.5352490E+03 -0.8733860E+01  0.2621600E+11              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.4423413E-03 -0.1158455E+05  0.4819699E+03 -0.9025835E+01  0.2621600E+11              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03  0.4331135E-03 -0.8853811E+04  0.4279155E+03 -0.8992303E+01  0.2621600E+11              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03  0.4117275E-03 -0.6444972E+04  0.3748523E+03 -0.8695405E+01  0.2621600E+11              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.3814913E-03 -0.4347840E+04  0.3241867E+03 -0.8193150E+01  0.2621600E+11              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03  0.3452846E-03 -0.2544765E+04  0.2769904E+03 -0.7538927E+01  0.2621600E+11              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03  0.3055834E-03 -0.1012568E+04  0.2340298E+03 -0.6781283E+01  0.2621600E+11              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.2644917E-03  0.2757112E+03  0.1957942E+03 -0.5963915E+01  0.2621600E+11              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03  0.2237787E-03  0.1349233E+04  0.1511819E+03 -0.8906851E+01  0.2621600E+11              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03  0.1849184E-03  0.2101830E+04  0.1019680E+03 -0.7497788E+01  0.2621600E+11              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03  0.1489444E-03  0.2584074E+04  0.6102450E+02 -0.6150044E+01  0.2621600E+11              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03  0.1165188E-03  0.2844384E+04  0.2788066E+02 -0.4897902E+01  0.2621600E+11              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03  0.8799918E-04  0.2927784E+04  0.1893217E+01 -0.3764579E+01  0.2621600E+11              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03  0.6350000E-04  0.2875056E+04 -0.1769186E+02 -0.2763781E+01  0.2621600E+11              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03  0.4294886E-04  0.2722239E+04 -0.3168706E+02 -0.1901283E+01  0.2621600E+11              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03  0.2613593E-04  0.2500416E+04 -0.4092027E+02 -0.1176455E+01  0.2621600E+11              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03  0.1275658E-04  0.2235725E+04 -0.4620076E+02 -0.5837074E+00  0.2621600E+11              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03  0.2447352E-05  0.1949560E+04 -0.4829330E+02 -0.1138062E+00  0.2621600E+11              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03 -0.5184731E-05  0.1658896E+04 -0.4789984E+02  0.2449587E+00  0.2621600E+11              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03 -0.1053881E-04  0.1376710E+04 -0.4564767E+02  0.5057633E+00  0.2621600E+11              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03 -0.1400237E-04  0.1112447E+04 -0.4208317E+02  0.6824054E+00  0.2621600E+11              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03 -0.1593832E-04  0.8725215E+03 -0.3767010E+02  0.7886184E+00  0.2621600E+11              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03 -0.1667611E-04  0.6608067E+03 -0.3279163E+02  0.8375379E+00  0.2621600E+11              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03 -0.1650648E-04  0.4791072E+03 -0.2775510E+02  0.8413060E+00  0.2621600E+11              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03 -0.1567894E-04  0.3275960E+03 -0.2279878E+02  0.8107991E+00  0.2621600E+11              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03 -0.1440154E-04  0.2052061E+03 -0.1810000E+02  0.7554620E+00  0.2621600E+11              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03 -0.1284235E-04  0.1099706E+03 -0.1378392E+02  0.6832314E+00  0.2621600E+11              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03 -0.1113214E-04  0.3930869E+02 -0.9932625E+01  0.6005329E+00  0.2621600E+11              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03 -0.9367960E-05 -0.9742096E+01 -0.6594017E+01  0.5123362E+00  0.2621600E+11              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03 -0.7617155E-05 -0.4034677E+02 -0.3790245E+01  0.4222545E+00  0.2621600E+11              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03 -0.5921755E-05 -0.5574197E+02 -0.1525446E+01  0.3326787E+00  0.2621600E+11              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03 -0.4302899E-05 -0.5914925E+02  0.2073988E+00  0.2449360E+00  0.2621600E+11              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03 -0.2765268E-05 -0.5372666E+02  0.1420609E+01  0.1594672E+00  0.2621600E+11              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03 -0.1301415E-05 -0.4255217E+02  0.2127066E+01  0.7601866E-01  0.2621600E+11              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03  0.1040053E-06 -0.2863225E+02  0.2336664E+01 -0.6152612E-02  0.2621600E+11              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03  0.1470108E-05 -0.1492793E+02  0.2054023E+01 -0.8806110E-01  0.2621600E+11              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03  0.2815711E-05 -0.4390732E+01  0.1277559E+01 -0.1707603E+00  0.2621600E+11              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03  0.4155284E-05  0.0000000E+00  0.0000000E+00 -0.2550927E+00  0.2621600E+11              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.3631649E+00 -0.7065528E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.3626798E+00 -0.6764800E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.3612657E+00 -0.6462679E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.3589642E+00 -0.6159227E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.3558169E+00 -0.5854506E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.3518656E+00 -0.5548579E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.3471524E+00 -0.5241509E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.3417195E+00 -0.4933360E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.3356090E+00 -0.4624194E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.3288636E+00 -0.4314076E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.3215258E+00 -0.4003069E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.3136383E+00 -0.3691238E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.3052438E+00 -0.3378646E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.2963855E+00 -0.3065359E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.2871062E+00 -0.2751440E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.2774490E+00 -0.2436954E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.2674572E+00 -0.2121966E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.2571741E+00 -0.1806541E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.2466428E+00 -0.1490745E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.2359068E+00 -0.1174641E+06  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.2250096E+00 -0.8582947E+05  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.2139945E+00 -0.5417720E+05  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.2029049E+00 -0.2251377E+05  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.1917845E+00  0.9154292E+04  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.1806766E+00  0.4082047E+05  0.5000000E+04 -0.0000000E+00  0.2621600E+11              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.1696248E+00  0.7247824E+05  0.4910573E+04 -0.2980885E+02  0.2621600E+11              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.1586725E+00  0.1030480E+06  0.4722446E+04 -0.3290017E+02  0.2621600E+11              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.1478618E+00  0.1324121E+06  0.4515974E+04 -0.3592396E+02  0.2621600E+11              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.1372328E+00  0.1604556E+06  0.4291614E+04 -0.3886263E+02  0.2621600E+11              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.1268242E+00  0.1870671E+06  0.4049932E+04 -0.4169808E+02  0.2621600E+11              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.1166725E+00  0.2121389E+06  0.3791603E+04 -0.4441168E+02  0.2621600E+11              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.1068121E+00  0.2355681E+06  0.3517415E+04 -0.4698427E+02  0.2621600E+11              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.9727513E-01  0.2572574E+06  0.3228274E+04 -0.4939610E+02  0.2621600E+11              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.8809146E-01  0.2771155E+06  0.2925205E+04 -0.5162680E+02  0.2621600E+11              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.7928834E-01  0.2950579E+06  0.2609359E+04 -0.5365535E+02  0.2621600E+11              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.7089038E-01  0.3110080E+06  0.2282013E+04 -0.5545994E+02  0.2621600E+11              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.6291951E-01  0.3248974E+06  0.1944579E+04 -0.5701791E+02  0.2621600E+11              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.5539479E-01  0.3366673E+06  0.1598609E+04 -0.5830558E+02  0.2621600E+11              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.4833238E-01  0.3462688E+06  0.1245798E+04 -0.5929808E+02  0.2621600E+11              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.4174547E-01  0.3536642E+06  0.8879964E+03 -0.5996904E+02  0.2621600E+11              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03  0.3564421E-01  0.3588279E+06  0.5272186E+03 -0.6029022E+02  0.2621600E+11              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03  0.3003570E-01  0.3617473E+06 -0.1425605E+02 -0.1202013E+03  0.2621600E+11              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.2492394E-01  0.3602649E+06 -0.7454703E+03 -0.1235368E+03  0.2621600E+11              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03  0.2030690E-01  0.3542610E+06 -0.1466661E+04 -0.1168602E+03  0.2621600E+11              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03  0.1617634E-01  0.3439771E+06 -0.2113852E+04 -0.9887012E+02  0.2621600E+11              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.1251813E-01  0.3300631E+06 -0.2653415E+04 -0.8098398E+02  0.2621600E+11              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03  0.9313158E-02  0.3131656E+06 -0.3087100E+04 -0.6357771E+02  0.2621600E+11              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03  0.6538231E-02  0.2939149E+06 -0.3418744E+04 -0.4697046E+02  0.2621600E+11              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.4166910E-02  0.2729126E+06 -0.3653927E+04 -0.3142387E+02  0.2621600E+11              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.2170355E-02  0.2507229E+06 -0.3799627E+04 -0.1714278E+02  0.2621600E+11              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03  0.5180947E-03  0.2278644E+06 -0.3863887E+04 -0.4277348E+01  0.2621600E+11              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.8212608E-03  0.2048050E+06 -0.3855498E+04  0.7073714E+01  0.2621600E+11              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03 -0.1879377E-02  0.1819581E+06 -0.3783700E+04  0.1685905E+02  0.2621600E+11              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03 -0.2687626E-02  0.1596806E+06 -0.3657913E+04  0.2506983E+02  0.2621600E+11              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.3276601E-02  0.1382727E+06 -0.3487500E+04  0.3173450E+02  0.2621600E+11              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03 -0.3675699E-02  0.1179788E+06 -0.3281557E+04  0.3691322E+02  0.2621600E+11              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03 -0.3912788E-02  0.9898943E+05 -0.3048741E+04  0.4069229E+02  0.2621600E+11              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03 -0.4013944E-02  0.8144462E+05 -0.2797128E+04  0.4317854E+02  0.2621600E+11              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03 -0.4003259E-02  0.6543747E+05 -0.2534110E+04  0.4449404E+02  0.2621600E+11              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03 -0.3902715E-02  0.5101861E+05 -0.2266315E+04  0.4477105E+02  0.2621600E+11              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.3732113E-02  0.3820101E+05 -0.1999560E+04  0.4414748E+02  0.2621600E+11              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03 -0.3509052E-02  0.2696485E+05 -0.1738829E+04  0.4276272E+02  0.2621600E+11              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03 -0.3248963E-02  0.1726259E+05 -0.1488279E+04  0.4075408E+02  0.2621600E+11              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03 -0.2965168E-02  0.9023923E+04 -0.1251255E+04  0.3825374E+02  0.2621600E+11              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03 -0.2668982E-02  0.2160532E+04 -0.1030335E+04  0.3538631E+02  0.2621600E+11              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03 -0.2369829E-02 -0.3429397E+04 -0.8273756E+03  0.3226681E+02  0.2621600E+11              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.2075386E-02 -0.7857015E+04 -0.6435771E+03  0.2899934E+02  0.2621600E+11              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03 -0.1791732E-02 -0.1123904E+05 -0.4795510E+03  0.2567606E+02  0.2621600E+11              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.1523511E-02 -0.1369441E+05 -0.3353925E+03  0.2237675E+02  0.2621600E+11              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.1274095E-02 -0.1534139E+05 -0.2107562E+03  0.1916868E+02  0.2621600E+11              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.1045747E-02 -0.1629515E+05 -0.1049296E+03  0.1610686E+02  0.2621600E+11              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03 -0.8397749E-03 -0.1666570E+05 -0.1690558E+02  0.1323449E+02  0.2621600E+11              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.6566884E-03 -0.1655637E+05  0.5454921E+02  0.1058377E+02  0.2621600E+11              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03 -0.4963372E-03 -0.1606262E+05  0.1108308E+03  0.8176760E+01  0.2621600E+11              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03 -0.3580434E-03 -0.1527120E+05  0.1534403E+03  0.6026414E+01  0.2621600E+11              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.2407201E-03 -0.1425968E+05  0.1839327E+03  0.4137698E+01  0.2621600E+11              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03 -0.1429782E-03 -0.1309627E+05  0.2038719E+03  0.2508718E+01  0.2621600E+11              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03 -0.6322028E-04 -0.1183984E+05  0.2147937E+03  0.1131862E+01  0.2621600E+11              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.2791125E-06 -0.1054023E+05  0.2181740E+03 -0.5096813E-02  0.2621600E+11              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03  0.4930458E-04 -0.9238634E+04  0.2154048E+03 -0.9179577E+00  0.2621600E+11              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.8564348E-04 -0.7968180E+04  0.2077756E+03 -0.1625121E+01  0.2621600E+11              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.1110404E-03 -0.6754588E+04  0.1964600E+03 -0.2146715E+01  0.2621600E+11              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03  0.1271619E-03 -0.5616887E+04  0.1825084E+03 -0.2503825E+01  0.2621600E+11              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03  0.1355703E-03 -0.4568166E+04  0.1668435E+03 -0.2717827E+01  0.2621600E+11              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.1377056E-03 -0.3616347E+04  0.1502605E+03 -0.2809839E+01  0.2621600E+11              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03  0.1348749E-03 -0.2764936E+04  0.1334301E+03 -0.2800273E+01  0.2621600E+11              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03  0.1282474E-03 -0.2013766E+04  0.1169038E+03 -0.2708497E+01  0.2621600E+11              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.1188545E-03 -0.1359688E+04  0.1011205E+03 -0.2552596E+01  0.2621600E+11              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03  0.1075946E-03 -0.7972221E+03  0.8641511E+02 -0.2349215E+01  0.2621600E+11              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03  0.9523986E-04 -0.3191641E+03  0.7302698E+02 -0.2113493E+01  0.2621600E+11              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.8244686E-04  0.8287390E+02  0.6110932E+02 -0.1859060E+01  0.2621600E+11              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03  0.6976767E-04  0.4179686E+03  0.4720145E+02 -0.2776897E+01  0.2621600E+11              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03  0.5766243E-04  0.6530090E+03  0.3185674E+02 -0.2338008E+01  0.2621600E+11              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03  0.4645391E-04  0.8037465E+03  0.1908834E+02 -0.1918123E+01  0.2621600E+11              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03  0.3634910E-04  0.8852661E+03  0.8750135E+01 -0.1527945E+01  0.2621600E+11              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03  0.2745994E-04  0.9115972E+03  0.6421142E+00 -0.1174728E+01  0.2621600E+11              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03  0.1982260E-04  0.8954504E+03 -0.5470355E+01 -0.8627612E+00  0.2621600E+11              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03  0.1341490E-04  0.8480597E+03 -0.9840211E+01 -0.5938577E+00  0.2621600E+11              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03  0.8171753E-05  0.7791155E+03 -0.1272529E+02 -0.3678346E+00  0.2621600E+11              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03  0.3998497E-05  0.6967688E+03 -0.1437767E+02 -0.1829606E+00  0.2621600E+11              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03  0.7820487E-06  0.6076919E+03 -0.1503566E+02 -0.3636664E-01  0.2621600E+11              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03 -0.1599913E-05  0.5171806E+03 -0.1491799E+02  0.7558974E-01  0.2621600E+11              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03 -0.3271678E-05  0.4292841E+03 -0.1422019E+02  0.1570097E+00  0.2621600E+11              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03 -0.4353947E-05  0.3469515E+03 -0.1311259E+02  0.2121895E+00  0.2621600E+11              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03 -0.4959780E-05  0.2721862E+03 -0.1173980E+02  0.2454069E+00  0.2621600E+11              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03 -0.5191844E-05  0.2061996E+03 -0.1022132E+02  0.2607542E+00  0.2621600E+11              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03 -0.5140754E-05  0.1495576E+03 -0.8653010E+01  0.2620150E+00  0.2621600E+11              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03 -0.4884290E-05  0.1023173E+03 -0.7109227E+01  0.2525795E+00  0.2621600E+11              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03 -0.4487324E-05  0.6414885E+02 -0.5645313E+01  0.2353917E+00  0.2621600E+11              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03 -0.4002268E-05  0.3444126E+02 -0.4300359E+01  0.2129264E+00  0.2621600E+11              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03 -0.3469916E-05  0.1239193E+02 -0.3100017E+01  0.1871876E+00  0.2621600E+11              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03 -0.2920549E-05 -0.2921196E+01 -0.2059277E+01  0.1597256E+00  0.2621600E+11              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03 -0.2375192E-05 -0.1248360E+02 -0.1185096E+01  0.1316680E+00  0.2621600E+11              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03 -0.1846978E-05 -0.1730339E+02 -0.4788079E+00  0.1037615E+00  0.2621600E+11              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03 -0.1342526E-05 -0.1838420E+02  0.6174049E-01  0.7642124E-01  0.2621600E+11              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03 -0.8633181E-06 -0.1671005E+02  0.4403614E+00  0.4978574E-01  0.2621600E+11              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03 -0.4070570E-06 -0.1324018E+02  0.6610501E+00  0.2377714E-01  0.2621600E+11              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03  0.3102255E-07 -0.8911603E+01  0.7268759E+00 -0.1835192E-02  0.2621600E+11              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03  0.4568646E-06 -0.4647257E+01  0.6392702E+00 -0.2736671E-01  0.2621600E+11              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03  0.8763251E-06 -0.1367156E+01  0.3977345E+00 -0.5314521E-01  0.2621600E+11              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03  0.1293908E-05  0.0000000E+00  0.0000000E+00 -0.7943295E-01  0.2621600E+11              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.5000000E+04  0.1902950E+01  0.1201786E+07 -0.1240853E+05 -0.9751841E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.5000000E+04  0.3631649E+00 -0.7065528E+06  0.5000000E+04  0.1202742E-15                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
   12  0.6000000E+06  0.2752448E-06  0.1119522E-07                                                      Line 17: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept
  0.0000000E+00  0.4385554E-01 -0.1177550E+06  0.1000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.5454545E+05  0.4447478E-01 -0.1190050E+06  0.1000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.1090909E+06  0.4511307E-01 -0.1202901E+06  0.1000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.1636364E+06  0.4577711E-01 -0.1216161E+06  0.1000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.2181818E+06  0.4645657E-01 -0.1229769E+06  0.1000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.2727273E+06  0.4715808E-01 -0.1243781E+06  0.1000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.3272727E+06  0.4788278E-01 -0.1258218E+06  0.1000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.3818182E+06  0.4863189E-01 -0.1273100E+06  0.1000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.4363636E+06  0.4940670E-01 -0.1288450E+06  0.1000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.4909091E+06  0.5020863E-01 -0.1304292E+06  0.1000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.5454545E+06  0.5103917E-01 -0.1320652E+06  0.1000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.6000000E+06  0.5189993E-01 -0.1337559E+06  0.1000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
