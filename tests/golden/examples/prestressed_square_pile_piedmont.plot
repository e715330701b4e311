    3    1    0    0                                                                                    Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    2                                                                                                   Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts
  120            0.1500000E+03  0.3785040E+04                                                           Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1
  0.4246101E+02  0.3396881E+08  0.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.9347513E+02  0.3739005E+08  0.2500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.1444864E+03  0.3852972E+08  0.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.1954935E+03  0.3909870E+08  0.5000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.2464949E+03  0.3943918E+08  0.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.2974891E+03  0.3966522E+08  0.7500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.3484748E+03  0.3982569E+08  0.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.3994504E+03  0.3994504E+08  0.1000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.4504146E+03  0.4003685E+08  0.1125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.5013658E+03  0.4010926E+08  0.1250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.5523026E+03  0.4016746E+08  0.1375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.6032237E+03  0.4021491E+08  0.1500000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.6541274E+03  0.4025399E+08  0.1625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.7050124E+03  0.4028642E+08  0.1750000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.7558772E+03  0.4031345E+08  0.1875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.8067204E+03  0.4033602E+08  0.2000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.8575405E+03  0.4035485E+08  0.2125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.9083361E+03  0.4037049E+08  0.2250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.9591056E+03  0.4038340E+08  0.2375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.1009848E+04  0.4039391E+08  0.2500000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.1060561E+04  0.4040232E+08  0.2625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.1111244E+04  0.4040886E+08  0.2750000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.1161895E+04  0.4041373E+08  0.2875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.1212512E+04  0.4041708E+08  0.3000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.1263095E+04  0.4041905E+08  0.3125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.1313227E+04  0.4040698E+08  0.3250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.1361018E+04  0.4032645E+08  0.3375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.1406408E+04  0.4018308E+08  0.3500000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.1449337E+04  0.3998170E+08  0.3625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.1490346E+04  0.3974256E+08  0.3750000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.1529228E+04  0.3946394E+08  0.3875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.1566470E+04  0.3916175E+08  0.4000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.1602060E+04  0.3883783E+08  0.4125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.1636040E+04  0.3849505E+08  0.4250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.1668661E+04  0.3814082E+08  0.4375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.1700032E+04  0.3777848E+08  0.4500000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.1730287E+04  0.3741161E+08  0.4625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.1759474E+04  0.3704157E+08  0.4750000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.1787613E+04  0.3666898E+08  0.4875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.1840980E+04  0.3592156E+08  0.5125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.1890908E+04  0.3517969E+08  0.5375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.1937876E+04  0.3445114E+08  0.5625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.1981882E+04  0.3373416E+08  0.5875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.2023662E+04  0.3303937E+08  0.6125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.2063146E+04  0.3236307E+08  0.6375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.2100693E+04  0.3170858E+08  0.6625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.2136510E+04  0.3107651E+08  0.6875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.2170717E+04  0.3046620E+08  0.7125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.2203432E+04  0.2987704E+08  0.7375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.2234771E+04  0.2930847E+08  0.7625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.2264846E+04  0.2875995E+08  0.7875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.2293767E+04  0.2823097E+08  0.8125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.2321638E+04  0.2772105E+08  0.8375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.2348562E+04  0.2722971E+08  0.8625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.2374639E+04  0.2675650E+08  0.8875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.2399836E+04  0.2629957E+08  0.9125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.2424121E+04  0.2585729E+08  0.9375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.2447788E+04  0.2543156E+08  0.9625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.2470893E+04  0.2502170E+08  0.9875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.2493076E+04  0.2462298E+08  0.1012500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.2514854E+04  0.2423955E+08  0.1037500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.2536041E+04  0.2386862E+08  0.1062500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.2556622E+04  0.2350917E+08  0.1087500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.2576888E+04  0.2316304E+08  0.1112500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.2596429E+04  0.2282575E+08  0.1137500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.2615815E+04  0.2250163E+08  0.1162500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.2634465E+04  0.2218497E+08  0.1187500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.2653013E+04  0.2188052E+08  0.1212500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.2670915E+04  0.2158316E+08  0.1237500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.2688667E+04  0.2129637E+08  0.1262500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.2705957E+04  0.2101714E+08  0.1287500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.2722952E+04  0.2074630E+08  0.1312500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.2739759E+04  0.2048418E+08  0.1337500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.2756036E+04  0.2022779E+08  0.1362500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.2772266E+04  0.1998030E+08  0.1387500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.2788079E+04  0.1973861E+08  0.1412500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.2803632E+04  0.1950353E+08  0.1437500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.2819139E+04  0.1927616E+08  0.1462500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.2834164E+04  0.1905320E+08  0.1487500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.2892586E+04  0.1822101E+08  0.1587500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.2948069E+04  0.1747004E+08  0.1687500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.3000903E+04  0.1678827E+08  0.1787500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.3051404E+04  0.1616638E+08  0.1887500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.3099879E+04  0.1559688E+08  0.1987500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.3146612E+04  0.1507359E+08  0.2087500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.3191842E+04  0.1459128E+08  0.2187500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.3235239E+04  0.1414312E+08  0.2287500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.3277523E+04  0.1372785E+08  0.2387500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.3318551E+04  0.1334091E+08  0.2487500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.3358338E+04  0.1297909E+08  0.2587500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.3397148E+04  0.1264055E+08  0.2687500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.3434857E+04  0.1232236E+08  0.2787500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.3471569E+04  0.1202275E+08  0.2887500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.3507553E+04  0.1174076E+08  0.2987500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.3542274E+04  0.1147295E+08  0.3087500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.3576318E+04  0.1121982E+08  0.3187500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.3609624E+04  0.1097985E+08  0.3287500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.3639008E+04  0.1074246E+08  0.3387500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.3662000E+04  0.1050036E+08  0.3487500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.3682463E+04  0.1026470E+08  0.3587500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.3701048E+04  0.1003674E+08  0.3687500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.3717886E+04  0.9816201E+07  0.3787500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.3733485E+04  0.9603820E+07  0.3887500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.3748020E+04  0.9399423E+07  0.3987500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.3761337E+04  0.9202048E+07  0.4087500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.3773506E+04  0.9011357E+07  0.4187500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.3784140E+04  0.8825982E+07  0.4287500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.3793408E+04  0.8645944E+07  0.4387500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.3801821E+04  0.8472025E+07  0.4487500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.3809586E+04  0.8304275E+07  0.4587500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.3816540E+04  0.8141951E+07  0.4687500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.3822853E+04  0.7985071E+07  0.4787500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.3828481E+04  0.7833210E+07  0.4887500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.3833722E+04  0.7686661E+07  0.4987500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.3838468E+04  0.7544901E+07  0.5087500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.3842774E+04  0.7407757E+07  0.5187500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.3846770E+04  0.7275214E+07  0.5287500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.3850279E+04  0.7146690E+07  0.5387500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.3853495E+04  0.7022314E+07  0.5487500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.3866057E+04  0.6350813E+07  0.6087500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  118            0.1500000E+03  0.3735663E+04                                                           Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 2
  0.3762352E+02  0.3009881E+08  0.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=1
  0.8367703E+02  0.3347081E+08  0.2500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=2
  0.1297271E+03  0.3459390E+08  0.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=3
  0.1757721E+03  0.3515442E+08  0.5000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=4
  0.2218101E+03  0.3548961E+08  0.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=5
  0.2678394E+03  0.3571192E+08  0.7500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=6
  0.3138583E+03  0.3586952E+08  0.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=7
  0.3598649E+03  0.3598649E+08  0.1000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=8
  0.4058576E+03  0.3607623E+08  0.1125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=9
  0.4518345E+03  0.3614676E+08  0.1250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=10
  0.4977938E+03  0.3620319E+08  0.1375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=11
  0.5437339E+03  0.3624893E+08  0.1500000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=12
  0.5896530E+03  0.3628634E+08  0.1625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=13
  0.6355492E+03  0.3631710E+08  0.1750000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=14
  0.6814208E+03  0.3634244E+08  0.1875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=15
  0.7272661E+03  0.3636330E+08  0.2000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=16
  0.7730832E+03  0.3638039E+08  0.2125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=17
  0.8188704E+03  0.3639424E+08  0.2250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=18
  0.8646259E+03  0.3640530E+08  0.2375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=19
  0.9103479E+03  0.3641391E+08  0.2500000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=20
  0.9560346E+03  0.3642037E+08  0.2625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=21
  0.1001684E+04  0.3642488E+08  0.2750000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=22
  0.1047295E+04  0.3642766E+08  0.2875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=23
  0.1092865E+04  0.3642885E+08  0.3000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=24
  0.1138393E+04  0.3642858E+08  0.3125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=25
  0.1183877E+04  0.3642698E+08  0.3250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=26
  0.1229314E+04  0.3642413E+08  0.3375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=27
  0.1274704E+04  0.3642012E+08  0.3500000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=28
  0.1320044E+04  0.3641501E+08  0.3625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=29
  0.1365333E+04  0.3640888E+08  0.3750000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=30
  0.1410568E+04  0.3640177E+08  0.3875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=31
  0.1455749E+04  0.3639372E+08  0.4000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=32
  0.1500872E+04  0.3638479E+08  0.4125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=33
  0.1545937E+04  0.3637500E+08  0.4250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=34
  0.1590942E+04  0.3636438E+08  0.4375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=35
  0.1634344E+04  0.3631875E+08  0.4500000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=36
  0.1676057E+04  0.3623908E+08  0.4625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=37
  0.1716153E+04  0.3612954E+08  0.4750000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=38
  0.1754671E+04  0.3599326E+08  0.4875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=39
  0.1827216E+04  0.3565299E+08  0.5125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=40
  0.1894175E+04  0.3524046E+08  0.5375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=41
  0.1956129E+04  0.3477563E+08  0.5625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=42
  0.2013474E+04  0.3427190E+08  0.5875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=43
  0.2066730E+04  0.3374254E+08  0.6125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=44
  0.2116554E+04  0.3320085E+08  0.6375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=45
  0.2162743E+04  0.3264518E+08  0.6625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=46
  0.2205923E+04  0.3208616E+08  0.6875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=47
  0.2245747E+04  0.3151926E+08  0.7125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=48
  0.2282896E+04  0.3095452E+08  0.7375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=49
  0.2317486E+04  0.3039326E+08  0.7625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=50
  0.2349768E+04  0.2983832E+08  0.7875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=51
  0.2380278E+04  0.2929573E+08  0.8125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=52
  0.2409224E+04  0.2876685E+08  0.8375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=53
  0.2436785E+04  0.2825258E+08  0.8625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=54
  0.2463079E+04  0.2775301E+08  0.8875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=55
  0.2488217E+04  0.2726813E+08  0.9125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=56
  0.2512310E+04  0.2679797E+08  0.9375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=57
  0.2535464E+04  0.2634248E+08  0.9625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=58
  0.2557772E+04  0.2590149E+08  0.9875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=59
  0.2579323E+04  0.2547479E+08  0.1012500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=60
  0.2600195E+04  0.2506212E+08  0.1037500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=61
  0.2620285E+04  0.2466151E+08  0.1062500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=62
  0.2639774E+04  0.2427378E+08  0.1087500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=63
  0.2658770E+04  0.2389906E+08  0.1112500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=64
  0.2677310E+04  0.2353679E+08  0.1137500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=65
  0.2695181E+04  0.2318435E+08  0.1162500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=66
  0.2712715E+04  0.2284392E+08  0.1187500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=67
  0.2729873E+04  0.2251442E+08  0.1212500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=68
  0.2746503E+04  0.2219396E+08  0.1237500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=69
  0.2762923E+04  0.2188454E+08  0.1262500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=70
  0.2778850E+04  0.2158330E+08  0.1287500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=71
  0.2794556E+04  0.2129185E+08  0.1312500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=72
  0.2809901E+04  0.2100860E+08  0.1337500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=73
  0.2824990E+04  0.2073387E+08  0.1362500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=74
  0.2839785E+04  0.2046692E+08  0.1387500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=75
  0.2854351E+04  0.2020780E+08  0.1412500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=76
  0.2868626E+04  0.1995566E+08  0.1437500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=77
  0.2882754E+04  0.1971114E+08  0.1462500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=78
  0.2896537E+04  0.1947252E+08  0.1487500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=79
  0.2949987E+04  0.1858260E+08  0.1587500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=80
  0.3000547E+04  0.1778102E+08  0.1687500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=81
  0.3048861E+04  0.1705657E+08  0.1787500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=82
  0.3095145E+04  0.1639812E+08  0.1887500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=83
  0.3139758E+04  0.1579753E+08  0.1987500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=84
  0.3182849E+04  0.1524718E+08  0.2087500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=85
  0.3224563E+04  0.1474086E+08  0.2187500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=86
  0.3264877E+04  0.1427269E+08  0.2287500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=87
  0.3304023E+04  0.1383884E+08  0.2387500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=88
  0.3342150E+04  0.1343578E+08  0.2487500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=89
  0.3379231E+04  0.1305983E+08  0.2587500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=90
  0.3415243E+04  0.1270788E+08  0.2687500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=91
  0.3450462E+04  0.1237834E+08  0.2787500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=92
  0.3484573E+04  0.1206778E+08  0.2887500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=93
  0.3517949E+04  0.1177556E+08  0.2987500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=94
  0.3550329E+04  0.1149904E+08  0.3087500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=95
  0.3581824E+04  0.1123710E+08  0.3187500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=96
  0.3612146E+04  0.1098752E+08  0.3287500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=97
  0.3641037E+04  0.1074845E+08  0.3387500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=98
  0.3667599E+04  0.1051641E+08  0.3487500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=99
  0.3687732E+04  0.1027939E+08  0.3587500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=100
  0.3704830E+04  0.1004700E+08  0.3687500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=101
  0.3720211E+04  0.9822339E+07  0.3787500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=102
  0.3734335E+04  0.9606007E+07  0.3887500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=103
  0.3747338E+04  0.9397714E+07  0.3987500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=104
  0.3759104E+04  0.9196586E+07  0.4087500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=105
  0.3769976E+04  0.9002929E+07  0.4187500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=106
  0.3779877E+04  0.8816041E+07  0.4287500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=107
  0.3788995E+04  0.8635886E+07  0.4387500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=108
  0.3796767E+04  0.8460762E+07  0.4487500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=109
  0.3803511E+04  0.8291033E+07  0.4587500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=110
  0.3809259E+04  0.8126420E+07  0.4687500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=111
  0.3814520E+04  0.7967665E+07  0.4787500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=112
  0.3819132E+04  0.7814081E+07  0.4887500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=113
  0.3823278E+04  0.7665720E+07  0.4987500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=114
  0.3826969E+04  0.7522298E+07  0.5087500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=115
  0.3830141E+04  0.7383404E+07  0.5187500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=116
  0.3832990E+04  0.7249153E+07  0.5287500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=117
  0.3835381E+04  0.7119036E+07  0.5387500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=118
    0                                                                                                   Line 6 : number of output p-y curves
    3  141    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.1157243E+00  0.2488007E-06  0.1500000E+05 -0.0000000E+00  0.3396881E+11              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.1060980E+00  0.9144394E+05  0.1476531E+05 -0.7823073E+02  0.3396881E+11              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.9656868E-01  0.1800570E+06  0.1409323E+05 -0.1457946E+03  0.3895899E+11              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.8720570E-01  0.2633966E+06  0.1304948E+05 -0.2021237E+03  0.3952350E+11              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.7808263E-01  0.3394237E+06  0.1170241E+05 -0.2468973E+03  0.3980064E+11              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.6926657E-01  0.4065164E+06  0.1012159E+05 -0.2800426E+03  0.3995912E+11              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.6081676E-01  0.4634727E+06  0.8376285E+04 -0.3017271E+03  0.4005690E+11              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.5278348E-01  0.5095043E+06  0.6534080E+04 -0.3123413E+03  0.4011933E+11              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.4520738E-01  0.5442231E+06  0.4659636E+04 -0.3124734E+03  0.4015895E+11              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.3811915E-01  0.5676196E+06  0.2813578E+04 -0.3028793E+03  0.4018262E+11              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.3153946E-01  0.5800362E+06  0.1051600E+04 -0.2844465E+03  0.4019432E+11              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.2547927E-01  0.5821348E+06 -0.5762093E+03 -0.2581568E+03  0.4019625E+11              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.1994045E-01  0.5748615E+06 -0.2025823E+04 -0.2250479E+03  0.4018951E+11              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.1491656E-01  0.5594093E+06 -0.3259497E+04 -0.1861768E+03  0.4017460E+11              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.1039395E-01  0.5371795E+06 -0.4245789E+04 -0.1425868E+03  0.4015132E+11              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.6352985E-02  0.5097444E+06 -0.4959389E+04 -0.9527989E+02  0.4011962E+11              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.2769420E-02  0.4788105E+06 -0.5263126E+04 -0.5965995E+01  0.4007908E+11              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03 -0.3840662E-03  0.4475974E+06 -0.5278472E+04  0.8508181E+00  0.4003231E+11              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03 -0.3135040E-02  0.4163545E+06 -0.5254504E+04  0.7138486E+01  0.3997794E+11              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03 -0.5511088E-02  0.3853124E+06 -0.5194411E+04  0.1289247E+02  0.3991504E+11              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03 -0.7539616E-02  0.3546823E+06 -0.5101394E+04  0.1811317E+02  0.3984202E+11              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03 -0.9247665E-02  0.3246562E+06 -0.4978638E+04  0.2280557E+02  0.3589987E+11              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03 -0.1063015E-01  0.2954022E+06 -0.4829524E+04  0.2689896E+02  0.3581205E+11              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03 -0.1171569E-01  0.2670721E+06 -0.4657605E+04  0.3040748E+02  0.3570882E+11              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03 -0.1253197E-01  0.2397962E+06 -0.4466335E+04  0.3334908E+02  0.3558630E+11              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03 -0.1310567E-01  0.2136846E+06 -0.4259053E+04  0.3574506E+02  0.3544055E+11              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03 -0.1346231E-01  0.1888271E+06 -0.4038959E+04  0.3761963E+02  0.3526537E+11              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03 -0.1362620E-01  0.1652951E+06 -0.3809102E+04  0.3899940E+02  0.3505299E+11              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03 -0.1362032E-01  0.1431416E+06 -0.3572365E+04  0.3991298E+02  0.3479235E+11              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03 -0.1346633E-01  0.1224028E+06 -0.3331454E+04  0.4039051E+02  0.3446812E+11              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03 -0.1318450E-01  0.1030988E+06 -0.3088893E+04  0.4046323E+02  0.3405748E+11              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03 -0.1279369E-01  0.8523516E+05 -0.2847014E+04  0.4016310E+02  0.3352665E+11              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03 -0.1231135E-01  0.6880366E+05 -0.2607957E+04  0.3952240E+02  0.3282113E+11              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03 -0.1175355E-01  0.5378365E+05 -0.2373670E+04  0.3857340E+02  0.3185048E+11              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03 -0.1113496E-01  0.4014316E+05 -0.2145906E+04  0.3734800E+02  0.3045179E+11              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03 -0.1046891E-01  0.2784008E+05 -0.1926229E+04  0.3587749E+02  0.3009881E+11              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03 -0.9769565E-02  0.1682360E+05 -0.1715998E+04  0.3419973E+02  0.3009881E+11              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03 -0.9050096E-02  0.7035288E+04 -0.1516339E+04  0.3235310E+02  0.3009881E+11              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03 -0.8322211E-02 -0.1589575E+04 -0.1328157E+04  0.3037441E+02  0.3009881E+11              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03 -0.7596229E-02 -0.9120674E+04 -0.1152137E+04  0.2829876E+02  0.3009881E+11              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03 -0.6881155E-02 -0.1563138E+05 -0.9705010E+03  0.3224666E+02  0.3009881E+11              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03 -0.6184777E-02 -0.2097840E+05 -0.7849997E+03  0.2958710E+02  0.3009881E+11              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.5513490E-02 -0.2525653E+05 -0.6154963E+03  0.2691404E+02  0.3009881E+11              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03 -0.4872412E-02 -0.2856121E+05 -0.4619733E+03  0.2426031E+02  0.3009881E+11              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03 -0.4265495E-02 -0.3098741E+05 -0.3242278E+03  0.2165484E+02  0.3009881E+11              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.3695640E-02 -0.3262846E+05 -0.2018954E+03  0.1912264E+02  0.3009881E+11              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03 -0.3164811E-02 -0.3357525E+05 -0.9447273E+02  0.1668491E+02  0.3009881E+11              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03 -0.2674141E-02 -0.3391536E+05 -0.1340505E+01  0.1435916E+02  0.3009881E+11              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.2224035E-02 -0.3373245E+05  0.7821516E+02  0.1215939E+02  0.3009881E+11              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03 -0.1814275E-02 -0.3310576E+05  0.1449821E+03  0.1009625E+02  0.3009881E+11              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.1444111E-02 -0.3210966E+05  0.1998028E+03  0.8177319E+01  0.3009881E+11              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.1112353E-02 -0.3081341E+05  0.2435567E+03  0.6407327E+01  0.3009881E+11              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03 -0.8174495E-03 -0.2928098E+05  0.2771441E+03  0.4788444E+01  0.3009881E+11              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03 -0.5575677E-03 -0.2757090E+05  0.3014710E+03  0.3320547E+01  0.3009881E+11              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.3306623E-03 -0.2573634E+05  0.3174372E+03  0.2001514E+01  0.3009881E+11              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03 -0.1345392E-03 -0.2382511E+05  0.3259243E+03  0.8275070E+00  0.3009881E+11              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.3308763E-04 -0.2187981E+05  0.3277866E+03 -0.2067416E+00  0.3009881E+11              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.1745449E-03 -0.1993803E+05  0.3238434E+03 -0.1107650E+01  0.3009881E+11              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.2921551E-03 -0.1803255E+05  0.3148729E+03 -0.1882520E+01  0.3009881E+11              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03  0.3881972E-03 -0.1619161E+05  0.3016075E+03 -0.2539273E+01  0.3009881E+11              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03  0.4648732E-03 -0.1443917E+05  0.2847310E+03 -0.3086211E+01  0.3009881E+11              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03  0.5242791E-03 -0.1279525E+05  0.2648771E+03 -0.3531782E+01  0.3009881E+11              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03  0.5683811E-03 -0.1127617E+05  0.2426286E+03 -0.3884364E+01  0.3009881E+11              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.5989961E-03 -0.9894911E+04  0.2185193E+03 -0.4152069E+01  0.3009881E+11              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03  0.6177762E-03 -0.8661349E+04  0.1999783E+03 -0.2028283E+01  0.3009881E+11              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03  0.6261968E-03 -0.7499252E+04  0.1875675E+03 -0.2108646E+01  0.3009881E+11              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03  0.6256479E-03 -0.6411720E+04  0.1747632E+03 -0.2159467E+01  0.3009881E+11              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03  0.6174301E-03 -0.5400779E+04  0.1617355E+03 -0.2183081E+01  0.3009881E+11              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03  0.6027527E-03 -0.4467460E+04  0.1486405E+03 -0.2181928E+01  0.3009881E+11              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03  0.5827320E-03 -0.3611888E+04  0.1356192E+03 -0.2158511E+01  0.3009881E+11              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03  0.5583912E-03 -0.2833375E+04  0.1227976E+03 -0.2115357E+01  0.3009881E+11              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03  0.5306615E-03 -0.2130507E+04  0.1102865E+03 -0.2054982E+01  0.3009881E+11              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03  0.5003836E-03 -0.1501236E+04  0.9818203E+02 -0.1979856E+01  0.3009881E+11              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03  0.4683101E-03 -0.9429701E+03  0.8656533E+02 -0.1892376E+01  0.3009881E+11              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03  0.4351088E-03 -0.4526606E+03  0.7550367E+02 -0.1794844E+01  0.3009881E+11              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03  0.4013660E-03 -0.2688439E+02  0.6505081E+02 -0.1689442E+01  0.3009881E+11              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03  0.3675911E-03  0.3380768E+03  0.5524782E+02 -0.1578221E+01  0.3009881E+11              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03  0.3342206E-03  0.6461613E+03  0.4612391E+02 -0.1463084E+01  0.3009881E+11              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.3016229E-03  0.9014589E+03  0.3769732E+02 -0.1345777E+01  0.3009881E+11              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03  0.2701035E-03  0.1108147E+04  0.2997635E+02 -0.1227882E+01  0.3009881E+11              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.2399094E-03  0.1270432E+04  0.2296025E+02 -0.1110817E+01  0.3009881E+11              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.2112348E-03  0.1392500E+04  0.1664030E+02 -0.9958324E+00  0.3009881E+11              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03  0.1842258E-03  0.1478468E+04  0.1100077E+02 -0.8840116E+00  0.3009881E+11              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03  0.1589851E-03  0.1532347E+04  0.6019902E+01 -0.7762776E+00  0.3009881E+11              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.1355772E-03  0.1558004E+04  0.1670878E+01 -0.6733971E+00  0.3009881E+11              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03  0.1140327E-03  0.1559140E+04 -0.2077277E+01 -0.5759879E+00  0.3009881E+11              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03  0.9435306E-04  0.1539261E+04 -0.5258824E+01 -0.4845276E+00  0.3009881E+11              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.7651448E-04  0.1501662E+04 -0.7910496E+01 -0.3993632E+00  0.3009881E+11              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03  0.6047198E-04  0.1449417E+04 -0.1007075E+02 -0.3207210E+00  0.3009881E+11              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03  0.4616306E-04  0.1385366E+04 -0.1177907E+02 -0.2487180E+00  0.3009881E+11              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.3351113E-04  0.1312112E+04 -0.1303553E+02 -0.1701025E+00  0.3009881E+11              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03  0.2242856E-04  0.1232500E+04 -0.1389063E+02 -0.1149316E+00  0.3009881E+11              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03  0.1282013E-04  0.1148528E+04 -0.1443437E+02 -0.6631453E-01  0.3009881E+11              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03  0.4585420E-05  0.1061964E+04 -0.1470513E+02 -0.2394061E-01  0.3009881E+11              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03 -0.2379122E-05  0.9743466E+03 -0.1473935E+02  0.1253648E-01  0.3009881E+11              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03 -0.8178287E-05  0.8870060E+03 -0.1457127E+02  0.4348979E-01  0.3009881E+11              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.1291654E-04  0.8010720E+03 -0.1423287E+02  0.6931089E-01  0.3009881E+11              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03 -0.1669666E-04  0.7174894E+03 -0.1375373E+02  0.9040240E-01  0.3009881E+11              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03 -0.1961862E-04  0.6370326E+03 -0.1316100E+02  0.1071715E+00  0.3009881E+11              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03 -0.2177865E-04  0.5603197E+03 -0.1247942E+02  0.1200240E+00  0.3009881E+11              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03 -0.2326851E-04  0.4878271E+03 -0.1173127E+02  0.1293596E+00  0.3009881E+11              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03 -0.2417489E-04  0.4199039E+03 -0.1093649E+02  0.1355673E+00  0.3009881E+11              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03 -0.2457905E-04  0.3567858E+03 -0.1011272E+02  0.1390219E+00  0.3009881E+11              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03 -0.2455646E-04  0.2986085E+03 -0.9275409E+01  0.1400813E+00  0.3009881E+11              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03 -0.2417673E-04  0.2454206E+03 -0.8437913E+01  0.1390839E+00  0.3009881E+11              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03 -0.2350345E-04  0.1971956E+03 -0.7611621E+01  0.1363469E+00  0.3009881E+11              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03 -0.2259432E-04  0.1538437E+03 -0.6806085E+01  0.1321651E+00  0.3009881E+11              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03 -0.2150118E-04  0.1152222E+03 -0.6029159E+01  0.1268103E+00  0.3009881E+11              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03 -0.2027023E-04  0.8114523E+02 -0.5287137E+01  0.1205302E+00  0.3009881E+11              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03 -0.1894222E-04  0.5139275E+02 -0.4584898E+01  0.1135494E+00  0.3009881E+11              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03 -0.1755275E-04  0.2571883E+02 -0.3926044E+01  0.1060687E+00  0.3009881E+11              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03 -0.1613251E-04  0.3858771E+01 -0.3313038E+01  0.9826634E-01  0.3009881E+11              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03 -0.1470766E-04 -0.1446439E+02 -0.2747344E+01  0.9029829E-01  0.3009881E+11              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03 -0.1330011E-04 -0.2953422E+02 -0.2229551E+01  0.8229953E-01  0.3009881E+11              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03 -0.1192788E-04 -0.4163597E+02 -0.1759497E+01  0.7438498E-01  0.3009881E+11              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03 -0.1060545E-04 -0.5105239E+02 -0.1336390E+01  0.6665071E-01  0.3009881E+11              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03 -0.9344085E-05 -0.5806022E+02 -0.9589123E+00  0.5917529E-01  0.3009881E+11              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03 -0.8152162E-05 -0.6292733E+02 -0.6253233E+00  0.5202104E-01  0.3009881E+11              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03 -0.7035505E-05 -0.6591039E+02 -0.3335538E+00  0.4523548E-01  0.3009881E+11              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03 -0.5997680E-05 -0.6725315E+02 -0.8128942E-01  0.3885263E-01  0.3009881E+11              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03 -0.5040294E-05 -0.6718515E+02  0.1339517E+00  0.3289440E-01  0.3009881E+11              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7260000E+03 -0.4163266E-05 -0.6592089E+02  0.3147506E+00  0.2737192E-01  0.3009881E+11              Line 10(122) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7320000E+03 -0.3365082E-05 -0.6365942E+02  0.4637269E+00  0.2228684E-01  0.3009881E+11              Line 10(123) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7380000E+03 -0.2643040E-05 -0.6058420E+02  0.5834851E+00  0.1763255E-01  0.3009881E+11              Line 10(124) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7440000E+03 -0.1993460E-05 -0.5686334E+02  0.6765689E+00  0.1339536E-01  0.3009881E+11              Line 10(125) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7500000E+03 -0.1411891E-05 -0.5265005E+02  0.7454220E+00  0.9555680E-02  0.3009881E+11              Line 10(126) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7560000E+03 -0.8932956E-06 -0.4808330E+02  0.7923561E+00  0.6089009E-02  0.3009881E+11              Line 10(127) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7620000E+03 -0.4322106E-06 -0.4328873E+02  0.8195241E+00  0.2966990E-02  0.3009881E+11              Line 10(128) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7680000E+03 -0.2290141E-07 -0.3837957E+02  0.8289000E+00  0.1583181E-03  0.3009881E+11              Line 10(129) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7740000E+03  0.3405034E-06 -0.3345784E+02  0.8222638E+00 -0.2370371E-02  0.3009881E+11              Line 10(130) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+03  0.6638907E-06 -0.2861543E+02  0.8011916E+00 -0.4653684E-02  0.3009881E+11              Line 10(131) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7860000E+03  0.9530522E-06 -0.2393542E+02  0.7670505E+00 -0.6726697E-02  0.3009881E+11              Line 10(132) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7920000E+03  0.1213585E-05 -0.1949328E+02  0.7209977E+00 -0.8624224E-02  0.3009881E+11              Line 10(133) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7980000E+03  0.1450804E-05 -0.1535811E+02  0.6639847E+00 -0.1038013E-01  0.3009881E+11              Line 10(134) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8040000E+03  0.1669653E-05 -0.1159387E+02  0.5967644E+00 -0.1202665E-01  0.3009881E+11              Line 10(135) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8100000E+03  0.1874634E-05 -0.8260510E+01  0.5199031E+00 -0.1359378E-01  0.3009881E+11              Line 10(136) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8160000E+03  0.2069736E-05 -0.5415045E+01  0.4337959E+00 -0.1510860E-01  0.3009881E+11              Line 10(137) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8220000E+03  0.2258362E-05 -0.3112518E+01  0.3386860E+00 -0.1659470E-01  0.3009881E+11              Line 10(138) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8280000E+03  0.2443264E-05 -0.1406841E+01  0.2346874E+00 -0.1807150E-01  0.3009881E+11              Line 10(139) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8340000E+03  0.2626484E-05 -0.3514866E+00  0.1218120E+00 -0.1955365E-01  0.3009881E+11              Line 10(140) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+03  0.2809283E-05  0.0000000E+00  0.0000000E+00 -0.2105036E-01  0.3009881E+11              Line 10(141) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.2449438E+00 -0.5237910E-07  0.3000000E+05 -0.0000000E+00  0.3396881E+11              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.2247905E+00  0.1830230E+06  0.2950276E+05 -0.1657479E+03  0.3396881E+11              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.2048311E+00  0.3600500E+06  0.2828650E+05 -0.2396717E+03  0.3985569E+11              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.1851969E+00  0.5284000E+06  0.2664678E+05 -0.3069017E+03  0.4014153E+11              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.1660366E+00  0.6856305E+06  0.2455084E+05 -0.3917426E+03  0.4027463E+11              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.1474892E+00  0.8286663E+06  0.2187683E+05 -0.4995952E+03  0.4034443E+11              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.1296812E+00  0.9536058E+06  0.1846458E+05 -0.6378232E+03  0.4038206E+11              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.1127234E+00  0.1055456E+07  0.1455002E+05 -0.6670299E+03  0.4040151E+11              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.9670597E-01  0.1133152E+07  0.1054363E+05 -0.6684316E+03  0.4041102E+11              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.8169803E-01  0.1186633E+07  0.6590918E+04 -0.6491394E+03  0.4041540E+11              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.6774710E-01  0.1216587E+07  0.2810518E+04 -0.6109941E+03  0.4041724E+11              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.5487978E-01  0.1224382E+07 -0.6905956E+03 -0.5560437E+03  0.4041756E+11              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.4310303E-01  0.1211997E+07 -0.3818109E+04 -0.4864608E+03  0.4041704E+11              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.3240582E-01  0.1181936E+07 -0.6490884E+04 -0.4044641E+03  0.4041509E+11              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.2276142E-01  0.1137157E+07 -0.8641017E+04 -0.3122469E+03  0.4041140E+11              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.1413005E-01  0.1080985E+07 -0.1021351E+05 -0.2119177E+03  0.4040503E+11              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.6461815E-02  0.1017040E+07 -0.1089102E+05 -0.1392030E+02  0.4039515E+11              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03 -0.3000408E-03  0.9524576E+06 -0.1093079E+05  0.6646774E+00  0.4038178E+11              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03 -0.6212789E-02  0.8877717E+06 -0.1088636E+05  0.1414652E+02  0.4036437E+11              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03 -0.1133375E-01  0.8234763E+06 -0.1076438E+05  0.2651384E+02  0.4034247E+11              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03 -0.1571988E-01  0.7600253E+06 -0.1057154E+05  0.3776545E+02  0.4031539E+11              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03 -0.1942734E-01  0.6978319E+06 -0.1031688E+05  0.4711914E+02  0.3635021E+11              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03 -0.2244369E-01  0.6372312E+06 -0.1001328E+05  0.5408295E+02  0.3631808E+11              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03 -0.2482839E-01  0.5784827E+06 -0.9671152E+04  0.5995938E+02  0.3627776E+11              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03 -0.2663903E-01  0.5218067E+06 -0.9296631E+04  0.6488071E+02  0.3622807E+11              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03 -0.2793115E-01  0.4673886E+06 -0.8895160E+04  0.6894311E+02  0.3616706E+11              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03 -0.2875805E-01  0.4153826E+06 -0.8471669E+04  0.7222064E+02  0.3609207E+11              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03 -0.2917062E-01  0.3659145E+06 -0.8030687E+04  0.7477304E+02  0.3599953E+11              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03 -0.2921727E-01  0.3190833E+06 -0.7576417E+04  0.7665053E+02  0.3588442E+11              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03 -0.2894381E-01  0.2749635E+06 -0.7112775E+04  0.7789684E+02  0.3573963E+11              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03 -0.2839338E-01  0.2336064E+06 -0.6643430E+04  0.7855126E+02  0.3555460E+11              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03 -0.2760642E-01  0.1950417E+06 -0.6171826E+04  0.7865010E+02  0.3531311E+11              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03 -0.2662063E-01  0.1592786E+06 -0.5701193E+04  0.7822766E+02  0.3498894E+11              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03 -0.2547095E-01  0.1263070E+06 -0.5234559E+04  0.7731690E+02  0.3453678E+11              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03 -0.2418961E-01  0.9609919E+05 -0.4774759E+04  0.7594998E+02  0.3387110E+11              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03 -0.2280614E-01  0.6861022E+05 -0.4324433E+04  0.7415855E+02  0.3281114E+11              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03 -0.2134739E-01  0.4377966E+05 -0.3886036E+04  0.7197390E+02  0.3089369E+11              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03 -0.1983762E-01  0.2153251E+05 -0.3461833E+04  0.6942714E+02  0.3009881E+11              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03 -0.1830210E-01  0.1780875E+04 -0.3053874E+04  0.6655914E+02  0.3009881E+11              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03 -0.1676445E-01 -0.1557495E+05 -0.2666835E+04  0.6245376E+02  0.3009881E+11              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03 -0.1524542E-01 -0.3067965E+05 -0.2265143E+04  0.7144354E+02  0.3009881E+11              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03 -0.1376309E-01 -0.4320687E+05 -0.1853291E+04  0.6584069E+02  0.3082802E+11              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.1233122E-01 -0.5335626E+05 -0.1475184E+04  0.6019470E+02  0.3181602E+11              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03 -0.1095972E-01 -0.6132959E+05 -0.1130891E+04  0.5456974E+02  0.3239054E+11              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03 -0.9656383E-02 -0.6732818E+05 -0.8201127E+03  0.4902302E+02  0.3274306E+11              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.8427072E-02 -0.7155084E+05 -0.5422291E+03  0.4360485E+02  0.3295950E+11              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03 -0.7275912E-02 -0.7419200E+05 -0.2963386E+03  0.3835866E+02  0.3308363E+11              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03 -0.6205484E-02 -0.7544014E+05 -0.8129902E+02  0.3332120E+02  0.3313957E+11              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.5217008E-02 -0.7547642E+05  0.1042329E+03  0.2852277E+02  0.3314116E+11              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03 -0.4310519E-02 -0.7447359E+05  0.2617640E+03  0.2398759E+02  0.3309638E+11              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.3485038E-02 -0.7259505E+05  0.3929291E+03  0.1973412E+02  0.3300952E+11              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.2738728E-02 -0.6999421E+05  0.4994580E+03  0.1577550E+02  0.3288239E+11              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03 -0.2069049E-02 -0.6681396E+05  0.5831446E+03  0.1212004E+02  0.3271500E+11              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03 -0.1472892E-02 -0.6318635E+05  0.6458198E+03  0.8771685E+01  0.3250591E+11              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.9467141E-03 -0.5923247E+05  0.6893264E+03  0.5730503E+01  0.3225248E+11              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03 -0.4866509E-03 -0.5506237E+05  0.7154976E+03  0.2993231E+01  0.3195099E+11              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03 -0.8862782E-04 -0.5077521E+05  0.7261386E+03  0.5537736E+00  0.3159677E+11              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.2515441E-03 -0.4645944E+05  0.7230110E+03 -0.1596283E+01  0.3118429E+11              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.5380820E-03 -0.4219308E+05  0.7078207E+03 -0.3467166E+01  0.3070740E+11              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03  0.7751546E-03 -0.3804413E+05  0.6822079E+03 -0.5070437E+01  0.3015966E+11              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03  0.9668159E-03 -0.3407090E+05  0.6477410E+03 -0.6418520E+01  0.3009881E+11              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03  0.1117726E-02 -0.3032262E+05  0.6058969E+03 -0.7529512E+01  0.3009881E+11              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03  0.1232369E-02 -0.2683997E+05  0.5580421E+03 -0.8422113E+01  0.3009881E+11              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.1314910E-02 -0.2365570E+05  0.5054320E+03 -0.9114577E+01  0.3009881E+11              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03  0.1369157E-02 -0.2079530E+05  0.4646026E+03 -0.4495215E+01  0.3009881E+11              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03  0.1398531E-02 -0.1809301E+05  0.4369888E+03 -0.4709392E+01  0.3009881E+11              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03  0.1406265E-02 -0.1555700E+05  0.4082992E+03 -0.4853821E+01  0.3009881E+11              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03  0.1395392E-02 -0.1319295E+05  0.3789364E+03 -0.4933763E+01  0.3009881E+11              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03  0.1368740E-02 -0.1100414E+05  0.3492709E+03 -0.4954753E+01  0.3009881E+11              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03  0.1328925E-02 -0.8991727E+04  0.3196391E+03 -0.4922503E+01  0.3009881E+11              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03  0.1278357E-02 -0.7154912E+04  0.2903432E+03 -0.4842808E+01  0.3009881E+11              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03  0.1219230E-02 -0.5491155E+04  0.2616504E+03 -0.4721459E+01  0.3009881E+11              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03  0.1153536E-02 -0.3996385E+04  0.2337935E+03 -0.4564168E+01  0.3009881E+11              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03  0.1083062E-02 -0.2665208E+04  0.2069715E+03 -0.4376502E+01  0.3009881E+11              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03  0.1009400E-02 -0.1491107E+04  0.1813505E+03 -0.4163820E+01  0.3009881E+11              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03  0.9339542E-03 -0.4666359E+03  0.1570653E+03 -0.3931229E+01  0.3009881E+11              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03  0.8579507E-03  0.4163946E+03  0.1342210E+03 -0.3683539E+01  0.3009881E+11              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03  0.7824452E-03  0.1166743E+04  0.1128947E+03 -0.3425232E+01  0.3009881E+11              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.7083352E-03  0.1793574E+04  0.9313772E+02 -0.3160439E+01  0.3009881E+11              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03  0.6363705E-03  0.2306307E+04  0.7497764E+02 -0.2892920E+01  0.3009881E+11              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.5671642E-03  0.2714481E+04  0.5842071E+02 -0.2626057E+01  0.3009881E+11              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.5012046E-03  0.3027630E+04  0.4345399E+02 -0.2362848E+01  0.3009881E+11              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03  0.4388662E-03  0.3255174E+04  0.3004772E+02 -0.2105909E+01  0.3009881E+11              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03  0.3804212E-03  0.3406320E+04  0.1815753E+02 -0.1857485E+01  0.3009881E+11              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.3260504E-03  0.3489986E+04  0.7726707E+01 -0.1619457E+01  0.3009881E+11              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03  0.2758538E-03  0.3514726E+04 -0.1311740E+01 -0.1393359E+01  0.3009881E+11              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03  0.2298610E-03  0.3488674E+04 -0.9033005E+01 -0.1180396E+01  0.3009881E+11              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.1880409E-03  0.3419502E+04 -0.1551860E+02 -0.9814693E+00  0.3009881E+11              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03  0.1503107E-03  0.3314383E+04 -0.2085459E+02 -0.7971925E+00  0.3009881E+11              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03  0.1165447E-03  0.3179971E+04 -0.2512993E+02 -0.6279216E+00  0.3009881E+11              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.8658222E-04  0.3022383E+04 -0.2833217E+02 -0.4394913E+00  0.3009881E+11              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03  0.6023463E-04  0.2848432E+04 -0.3057663E+02 -0.3086629E+00  0.3009881E+11              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03  0.3729395E-04  0.2662857E+04 -0.3208135E+02 -0.1929099E+00  0.3009881E+11              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03  0.1753820E-04  0.2469860E+04 -0.3293478E+02 -0.9156747E-01  0.3009881E+11              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03  0.7365604E-06  0.2273123E+04 -0.3322113E+02 -0.3881210E-02  0.3009881E+11              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03 -0.1334629E-04  0.2075839E+04 -0.3301986E+02  0.7097176E-01  0.3009881E+11              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.2494631E-04  0.1880737E+04 -0.3240535E+02  0.1338633E+00  0.3009881E+11              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03 -0.3429686E-04  0.1690118E+04 -0.3144667E+02  0.1856969E+00  0.3009881E+11              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03 -0.4162592E-04  0.1505879E+04 -0.3020740E+02  0.2273917E+00  0.3009881E+11              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03 -0.4715387E-04  0.1329557E+04 -0.2874562E+02  0.2598690E+00  0.3009881E+11              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03 -0.5109158E-04  0.1162352E+04 -0.2711389E+02  0.2840400E+00  0.3009881E+11              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03 -0.5363904E-04  0.1005163E+04 -0.2535939E+02  0.3007955E+00  0.3009881E+11              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03 -0.5498428E-04  0.8586230E+03 -0.2352401E+02  0.3109973E+00  0.3009881E+11              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03 -0.5530254E-04  0.7231247E+03 -0.2164460E+02  0.3154710E+00  0.3009881E+11              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03 -0.5475591E-04  0.5988535E+03 -0.1975319E+02  0.3149998E+00  0.3009881E+11              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03 -0.5349301E-04  0.4858149E+03 -0.1787723E+02  0.3103206E+00  0.3009881E+11              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03 -0.5164904E-04  0.3838607E+03 -0.1603991E+02  0.3021203E+00  0.3009881E+11              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03 -0.4934596E-04  0.2927140E+03 -0.1426045E+02  0.2910340E+00  0.3009881E+11              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03 -0.4669277E-04  0.2119919E+03 -0.1255441E+02  0.2776432E+00  0.3009881E+11              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03 -0.4378603E-04  0.1412270E+03 -0.1093406E+02  0.2624760E+00  0.3009881E+11              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03 -0.4071037E-04  0.7988592E+02 -0.9408607E+01  0.2460070E+00  0.3009881E+11              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03 -0.3753916E-04  0.2738672E+02 -0.7984610E+01  0.2286586E+00  0.3009881E+11              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03 -0.3433520E-04 -0.1688568E+02 -0.6666227E+01  0.2108024E+00  0.3009881E+11              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03 -0.3115143E-04 -0.5356617E+02 -0.5455536E+01  0.1927615E+00  0.3009881E+11              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03 -0.2803174E-04 -0.8329763E+02 -0.4352814E+01  0.1748123E+00  0.3009881E+11              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03 -0.2501167E-04 -0.1067209E+03 -0.3356814E+01  0.1571876E+00  0.3009881E+11              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03 -0.2211924E-04 -0.1244663E+03 -0.2465014E+01  0.1400793E+00  0.3009881E+11              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03 -0.1937569E-04 -0.1371465E+03 -0.1673852E+01  0.1236412E+00  0.3009881E+11              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03 -0.1679616E-04 -0.1453510E+03 -0.9789507E+00  0.1079926E+00  0.3009881E+11              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03 -0.1439049E-04 -0.1496417E+03 -0.3753105E+00  0.9322079E-01  0.3009881E+11              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03 -0.1216380E-04 -0.1505495E+03  0.1425052E+00  0.7938444E-01  0.3009881E+11              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7260000E+03 -0.1011718E-04 -0.1485726E+03  0.5802086E+00  0.6651668E-01  0.3009881E+11              Line 10(122) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7320000E+03 -0.8248253E-05 -0.1441744E+03  0.9436425E+00  0.5462795E-01  0.3009881E+11              Line 10(123) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7380000E+03 -0.6551771E-05 -0.1377837E+03  0.1238653E+01  0.4370893E-01  0.3009881E+11              Line 10(124) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7440000E+03 -0.5020087E-05 -0.1297948E+03  0.1470980E+01  0.3373326E-01  0.3009881E+11              Line 10(125) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7500000E+03 -0.3643645E-05 -0.1205682E+03  0.1646160E+01  0.2466019E-01  0.3009881E+11              Line 10(126) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7560000E+03 -0.2411410E-05 -0.1104321E+03  0.1769452E+01  0.1643700E-01  0.3009881E+11              Line 10(127) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7620000E+03 -0.1311258E-05 -0.9968459E+02  0.1845767E+01  0.9001376E-02  0.3009881E+11              Line 10(128) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7680000E+03 -0.3303354E-06 -0.8859511E+02  0.1879622E+01  0.2283618E-02  0.3009881E+11              Line 10(129) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7740000E+03  0.5446224E-06 -0.7740751E+02  0.1875099E+01 -0.3791319E-02  0.3009881E+11              Line 10(130) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+03  0.1326996E-05 -0.6634252E+02  0.1835819E+01 -0.9301863E-02  0.3009881E+11              Line 10(131) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7860000E+03  0.2030020E-05 -0.5560050E+02  0.1764929E+01 -0.1432800E-01  0.3009881E+11              Line 10(132) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7920000E+03  0.2666543E-05 -0.4536430E+02  0.1665097E+01 -0.1894952E-01  0.3009881E+11              Line 10(133) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7980000E+03  0.3248807E-05 -0.3580215E+02  0.1538515E+01 -0.2324438E-01  0.3009881E+11              Line 10(134) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8040000E+03  0.3788249E-05 -0.2707038E+02  0.1386921E+01 -0.2728708E-01  0.3009881E+11              Line 10(135) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8100000E+03  0.4295314E-05 -0.1931608E+02  0.1211618E+01 -0.3114716E-01  0.3009881E+11              Line 10(136) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8160000E+03  0.4779275E-05 -0.1267961E+02  0.1013514E+01 -0.3488762E-01  0.3009881E+11              Line 10(137) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8220000E+03  0.5248071E-05 -0.7296826E+01  0.7931606E+00 -0.3856343E-01  0.3009881E+11              Line 10(138) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8280000E+03  0.5708140E-05 -0.3301015E+01  0.5508103E+00 -0.4222001E-01  0.3009881E+11              Line 10(139) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8340000E+03  0.6164260E-05 -0.8245310E+00  0.2864752E+00 -0.4589168E-01  0.3009881E+11              Line 10(140) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+03  0.6619394E-05  0.0000000E+00  0.0000000E+00 -0.4960006E-01  0.3009881E+11              Line 10(141) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  0.5000000E+00 -0.3676239E+07  0.8397755E+05 -0.0000000E+00  0.1034271E+11              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.4936020E+00 -0.3171414E+07  0.8349773E+05 -0.1599376E+03  0.1034271E+11              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.4761653E+00 -0.2670691E+07  0.8235884E+05 -0.2196942E+03  0.2156578E+11              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.4542703E+00 -0.2177208E+07  0.8083626E+05 -0.2878331E+03  0.3033752E+11              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.4297918E+00 -0.1693700E+07  0.7887879E+05 -0.3646543E+03  0.3784827E+11              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.4037022E+00 -0.1223077E+07  0.7642795E+05 -0.4522934E+03  0.4041751E+11              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.3765233E+00 -0.7685740E+06  0.7340936E+05 -0.5539022E+03  0.4031940E+11              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.3486581E+00 -0.3339082E+06  0.6972762E+05 -0.6733455E+03  0.3978492E+11              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.3204908E+00  0.7656236E+05  0.6526175E+05 -0.8152778E+03  0.3670743E+11              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.2923986E+00  0.4576717E+06  0.5986430E+05 -0.9838729E+03  0.4004804E+11              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.2647178E+00  0.8032999E+06  0.5336276E+05 -0.1183307E+04  0.4033457E+11              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.2377539E+00  0.1106222E+07  0.4555263E+05 -0.1420070E+04  0.4040824E+11              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.2117756E+00  0.1357873E+07  0.3618166E+05 -0.1703585E+04  0.4033165E+11              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.1870094E+00  0.1548013E+07  0.2498490E+05 -0.2028670E+04  0.3930960E+11              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.1636608E+00  0.1664909E+07  0.1216347E+05 -0.2245140E+04  0.3818108E+11              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.1418820E+00  0.1700744E+07 -0.9556409E+03 -0.2127898E+04  0.3777014E+11              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.1217243E+00  0.1659732E+07 -0.7800839E+04 -0.1538352E+03  0.3823609E+11              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.1031292E+00  0.1612947E+07 -0.8688999E+04 -0.1422180E+03  0.3872600E+11              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.8603352E-01  0.1560817E+07 -0.9504528E+04 -0.1296252E+03  0.3920651E+11              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.7037101E-01  0.1503806E+07 -0.1024166E+05 -0.1160845E+03  0.3964410E+11              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.5607408E-01  0.1442411E+07 -0.1089473E+05 -0.1016079E+03  0.4001327E+11              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.4307490E-01  0.1377164E+07 -0.1145810E+05 -0.8618009E+02  0.3640697E+11              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.3143748E-01  0.1308610E+07 -0.1192651E+05 -0.6995554E+02  0.3641627E+11              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.2109371E-01  0.1237343E+07 -0.1229498E+05 -0.5286764E+02  0.3642340E+11              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.1197290E-01  0.1163990E+07 -0.1254916E+05 -0.3186132E+02  0.3642766E+11              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.4002415E-02  0.1089317E+07 -0.1267750E+05 -0.1091639E+02  0.3642876E+11              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03 -0.2891574E-02  0.1014089E+07 -0.1268600E+05  0.8080330E+01  0.3642566E+11              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03 -0.8783324E-02  0.9390024E+06 -0.1258635E+05  0.2513866E+02  0.3641804E+11              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03 -0.1374685E-01  0.8646814E+06 -0.1239008E+05  0.4028377E+02  0.3640531E+11              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03 -0.1785532E-01  0.7916823E+06 -0.1210856E+05  0.5355472E+02  0.3638621E+11              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03 -0.2118051E-01  0.7204937E+06 -0.1175975E+05  0.6271726E+02  0.3636039E+11              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03 -0.2379235E-01  0.6514559E+06 -0.1136104E+05  0.7018619E+02  0.3632629E+11              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03 -0.2575859E-01  0.5848479E+06 -0.1092163E+05  0.7628369E+02  0.3628271E+11              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03 -0.2714454E-01  0.5208992E+06 -0.1044926E+05  0.8117154E+02  0.3622720E+11              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03 -0.2801285E-01  0.4597949E+06 -0.9950829E+04  0.8497281E+02  0.3615734E+11              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03 -0.2842337E-01  0.4016810E+06 -0.9432552E+04  0.8778614E+02  0.3606893E+11              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03 -0.2843297E-01  0.3466673E+06 -0.8900111E+04  0.8969410E+02  0.3595607E+11              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03 -0.2809549E-01  0.2948305E+06 -0.8358723E+04  0.9076858E+02  0.3581020E+11              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03 -0.2746161E-01  0.2462169E+06 -0.7813194E+04  0.9107430E+02  0.3561756E+11              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03 -0.2657887E-01  0.2008447E+06 -0.7267957E+04  0.9067136E+02  0.3535534E+11              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03 -0.2549162E-01  0.1587060E+06 -0.6664531E+04  0.1104708E+03  0.3498282E+11              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03 -0.2424105E-01  0.1205197E+06 -0.6007615E+04  0.1085012E+03  0.3443370E+11              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.2286449E-01  0.8622050E+05 -0.5364593E+04  0.1058393E+03  0.3356169E+11              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03 -0.2139543E-01  0.5571769E+05 -0.4739427E+04  0.1025496E+03  0.3200172E+11              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03 -0.1986370E-01  0.2889727E+05 -0.4135694E+04  0.9869461E+02  0.3009881E+11              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.1829740E-01  0.5624662E+04 -0.3556583E+04  0.9434219E+02  0.3009881E+11              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03 -0.1672438E-01 -0.1425263E+05 -0.3009044E+04  0.8817106E+02  0.3009881E+11              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03 -0.1516841E-01 -0.3095321E+05 -0.2500184E+04  0.8144883E+02  0.3009881E+11              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.1364945E-01 -0.4471608E+05 -0.2031962E+04  0.7462520E+02  0.3099826E+11              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03 -0.1218243E-01 -0.5578465E+05 -0.1604704E+04  0.6779396E+02  0.3200578E+11              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.1077815E-01 -0.6440323E+05 -0.1218228E+04  0.6103158E+02  0.3257822E+11              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.9445045E-02 -0.7081399E+05 -0.8719182E+03  0.5440493E+02  0.3292327E+11              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03 -0.8189369E-02 -0.7525456E+05 -0.5647887E+03  0.4797157E+02  0.3313128E+11              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03 -0.7015462E-02 -0.7795589E+05 -0.2955340E+03  0.4177999E+02  0.3324737E+11              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.5925966E-02 -0.7914048E+05 -0.6258358E+02  0.3587014E+02  0.3329602E+11              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03 -0.4922038E-02 -0.7902091E+05  0.1358484E+03  0.3027385E+02  0.3329119E+11              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03 -0.4003560E-02 -0.7779866E+05  0.3017164E+03  0.2501546E+02  0.3324086E+11              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03 -0.3169338E-02 -0.7566322E+05  0.4371000E+03  0.2011241E+02  0.3314941E+11              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03 -0.2417286E-02 -0.7279140E+05  0.5441650E+03  0.1557594E+02  0.3301883E+11              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03 -0.1744598E-02 -0.6934695E+05  0.6251281E+03  0.1141175E+02  0.3284949E+11              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.1147907E-02 -0.6548027E+05  0.6822256E+03  0.7620752E+01  0.3264058E+11              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03 -0.6234358E-03 -0.6132841E+05  0.7176871E+03  0.4199747E+01  0.3239049E+11              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03 -0.1671275E-03 -0.5701514E+05  0.7337128E+03  0.1142163E+01  0.3209706E+11              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.2252328E-03 -0.5265116E+05  0.7324556E+03 -0.1561249E+01  0.3175801E+11              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03  0.5579092E-03 -0.4833443E+05  0.7222766E+03 -0.1831727E+01  0.3137133E+11              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03  0.8351197E-03 -0.4407532E+05  0.7083450E+03 -0.2812169E+01  0.3092751E+11              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03  0.1061026E-02 -0.3990976E+05  0.6889218E+03 -0.3662204E+01  0.3041778E+11              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03  0.1239698E-02 -0.3586895E+05  0.6647854E+03 -0.4383268E+01  0.3009881E+11              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03  0.1375469E-02 -0.3197950E+05  0.6366983E+03 -0.4979114E+01  0.3009881E+11              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03  0.1472991E-02 -0.2826356E+05  0.6053925E+03 -0.5456138E+01  0.3009881E+11              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03  0.1536707E-02 -0.2473897E+05  0.5715596E+03 -0.5821519E+01  0.3009881E+11              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03  0.1570834E-02 -0.2141952E+05  0.5358459E+03 -0.6083044E+01  0.3009881E+11              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03  0.1579343E-02 -0.1831522E+05  0.4988499E+03 -0.6248948E+01  0.3009881E+11              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03  0.1565945E-02 -0.1543259E+05  0.4611197E+03 -0.6327766E+01  0.3009881E+11              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03  0.1534089E-02 -0.1277499E+05  0.4231519E+03 -0.6328186E+01  0.3009881E+11              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03  0.1486953E-02 -0.1034292E+05  0.3853906E+03 -0.6258927E+01  0.3009881E+11              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03  0.1427446E-02 -0.8134312E+04  0.3482279E+03 -0.6128618E+01  0.3009881E+11              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03  0.1358210E-02 -0.6144874E+04  0.3120050E+03 -0.5945701E+01  0.3009881E+11              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.1281625E-02 -0.4368379E+04  0.2770129E+03 -0.5718334E+01  0.3009881E+11              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03  0.1199815E-02 -0.2796961E+04  0.2434949E+03 -0.5454320E+01  0.3009881E+11              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.1114659E-02 -0.1421396E+04  0.2116488E+03 -0.5161042E+01  0.3009881E+11              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.1027803E-02 -0.2313731E+03  0.1816294E+03 -0.4845412E+01  0.3009881E+11              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03  0.9406709E-03  0.7842560E+03  0.1535517E+03 -0.4513831E+01  0.3009881E+11              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03  0.8544765E-03  0.1637247E+04  0.1274937E+03 -0.4172159E+01  0.3009881E+11              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.7702403E-03  0.2339746E+04  0.1035002E+03 -0.3825701E+01  0.3009881E+11              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03  0.6888027E-03  0.2904100E+04  0.8158548E+02 -0.3479195E+01  0.3009881E+11              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03  0.6108385E-03  0.3342682E+04  0.6173745E+02 -0.3136815E+01  0.3009881E+11              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.5368724E-03  0.3667739E+04  0.4392048E+02 -0.2802176E+01  0.3009881E+11              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03  0.4672931E-03  0.3891259E+04  0.2807890E+02 -0.2478350E+01  0.3009881E+11              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03  0.4023679E-03  0.4024861E+04  0.1414020E+02 -0.2167884E+01  0.3009881E+11              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.3422568E-03  0.4079697E+04  0.2424658E+01 -0.1737296E+01  0.3009881E+11              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03  0.2870252E-03  0.4071258E+04 -0.7199675E+01 -0.1470816E+01  0.3009881E+11              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03  0.2366631E-03  0.4009140E+04 -0.1528467E+02 -0.1224184E+01  0.3009881E+11              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03  0.1910962E-03  0.3902232E+04 -0.2195038E+02 -0.9977186E+00  0.3009881E+11              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03  0.1501966E-03  0.3758705E+04 -0.2731786E+02 -0.7914414E+00  0.3009881E+11              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03  0.1137926E-03  0.3586013E+04 -0.3150754E+02 -0.6051164E+00  0.3009881E+11              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03  0.8167767E-04  0.3390893E+04 -0.3463775E+02 -0.4382870E+00  0.3009881E+11              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03  0.5361848E-04  0.3179386E+04 -0.3682354E+02 -0.2903119E+00  0.3009881E+11              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03  0.2936203E-04  0.2956858E+04 -0.3817567E+02 -0.1603972E+00  0.3009881E+11              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03  0.8642161E-05  0.2728024E+04 -0.3879974E+02 -0.4762769E-01  0.3009881E+11              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03 -0.8814826E-05  0.2496987E+04 -0.3879561E+02  0.4900540E-01  0.3009881E+11              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03 -0.2328527E-04  0.2267266E+04 -0.3825686E+02  0.1305784E+00  0.3009881E+11              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03 -0.3504392E-04  0.2041839E+04 -0.3727049E+02  0.1982124E+00  0.3009881E+11              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03 -0.4436041E-04  0.1823182E+04 -0.3591669E+02  0.2530520E+00  0.3009881E+11              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03 -0.5149626E-04  0.1613307E+04 -0.3426879E+02  0.2962477E+00  0.3009881E+11              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03 -0.5670250E-04  0.1413807E+04 -0.3239323E+02  0.3289393E+00  0.3009881E+11              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03 -0.6021775E-04  0.1225896E+04 -0.3034969E+02  0.3522428E+00  0.3009881E+11              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03 -0.6226674E-04  0.1050446E+04 -0.2819124E+02  0.3672386E+00  0.3009881E+11              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03 -0.6305934E-04  0.8880275E+03 -0.2596464E+02  0.3749617E+00  0.3009881E+11              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03 -0.6278981E-04  0.7389485E+03 -0.2371057E+02  0.3763944E+00  0.3009881E+11              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03 -0.6163645E-04  0.6032872E+03 -0.2146401E+02  0.3724602E+00  0.3009881E+11              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03 -0.5976152E-04  0.4809262E+03 -0.1925457E+02  0.3640194E+00  0.3009881E+11              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03 -0.5731137E-04  0.3715836E+03 -0.1710692E+02  0.3518656E+00  0.3009881E+11              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03 -0.5441679E-04  0.2748415E+03 -0.1504114E+02  0.3367249E+00  0.3009881E+11              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03 -0.5119348E-04  0.1901722E+03 -0.1307321E+02  0.3192542E+00  0.3009881E+11              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03 -0.4774271E-04  0.1169619E+03 -0.1121532E+02  0.3000425E+00  0.3009881E+11              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03 -0.4415205E-04  0.5453216E+02 -0.9476356E+01  0.2796112E+00  0.3009881E+11              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03 -0.4049617E-04  0.2158638E+01 -0.7862273E+01  0.2584165E+00  0.3009881E+11              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03 -0.3683770E-04 -0.4091227E+02 -0.6376469E+01  0.2368517E+00  0.3009881E+11              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03 -0.3322817E-04 -0.7544919E+02 -0.5020163E+01  0.2152502E+00  0.3009881E+11              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03 -0.2970888E-04 -0.1022236E+03 -0.3792747E+01  0.1938886E+00  0.3009881E+11              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7260000E+03 -0.2631185E-04 -0.1219996E+03 -0.2692109E+01  0.1729906E+00  0.3009881E+11              Line 10(122) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7320000E+03 -0.2306074E-04 -0.1355261E+03 -0.1714945E+01  0.1527307E+00  0.3009881E+11              Line 10(123) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7380000E+03 -0.1997174E-04 -0.1435300E+03 -0.8570400E+00  0.1332377E+00  0.3009881E+11              Line 10(124) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7440000E+03 -0.1705440E-04 -0.1467115E+03 -0.1135277E+00  0.1145997E+00  0.3009881E+11              Line 10(125) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7500000E+03 -0.1431253E-04 -0.1457412E+03  0.5208731E+00  0.9686723E-01  0.3009881E+11              Line 10(126) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7560000E+03 -0.1174499E-04 -0.1412575E+03  0.1051648E+01  0.8005786E-01  0.3009881E+11              Line 10(127) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7620000E+03 -0.9346392E-05 -0.1338663E+03  0.1484302E+01  0.6416004E-01  0.3009881E+11              Line 10(128) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7680000E+03 -0.7107909E-05 -0.1241414E+03  0.1824194E+01  0.4913718E-01  0.3009881E+11              Line 10(129) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7740000E+03 -0.5017907E-05 -0.1126253E+03  0.2076400E+01  0.3493151E-01  0.3009881E+11              Line 10(130) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+03 -0.3062611E-05 -0.9983139E+02  0.2245598E+01  0.2146803E-01  0.3009881E+11              Line 10(131) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7860000E+03 -0.1226720E-05 -0.8624676E+02  0.2335977E+01  0.8658257E-02  0.3009881E+11              Line 10(132) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7920000E+03  0.5060154E-06 -0.7233496E+02  0.2351164E+01 -0.3595948E-02  0.3009881E+11              Line 10(133) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7980000E+03  0.2152233E-05 -0.5853963E+02  0.2294180E+01 -0.1539868E-01  0.3009881E+11              Line 10(134) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8040000E+03  0.3728434E-05 -0.4528815E+02  0.2167416E+01 -0.2685623E-01  0.3009881E+11              Line 10(135) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8100000E+03  0.5250468E-05 -0.3299538E+02  0.1972627E+01 -0.3807339E-01  0.3009881E+11              Line 10(136) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8160000E+03  0.6733037E-05 -0.2206733E+02  0.1710958E+01 -0.4914963E-01  0.3009881E+11              Line 10(137) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8220000E+03  0.8189213E-05 -0.1290470E+02  0.1382983E+01 -0.6017527E-01  0.3009881E+11              Line 10(138) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8280000E+03  0.9629953E-05 -0.5906068E+01  0.9887744E+00 -0.7122754E-01  0.3009881E+11              Line 10(139) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8340000E+03  0.1106363E-04 -0.1470569E+01  0.5279923E+00 -0.8236651E-01  0.3009881E+11              Line 10(140) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+03  0.1249555E-04  0.0000000E+00  0.0000000E+00 -0.9363092E-01  0.3009881E+11              Line 10(141) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 3
  0.1500000E+05  0.1157243E+00  0.5821348E+06  0.1500000E+05 -0.1604379E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.3000000E+05  0.2449438E+00  0.1224382E+07  0.3000000E+05 -0.3358892E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.8397755E+05  0.5000000E+00 -0.3676239E+07  0.8397755E+05  0.0000000E+00                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
   10  0.8000000E+06  0.4113264E-06  0.3221431E-08                                                      Line 17: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept
  0.0000000E+00  0.1565289E-01  0.7541057E+05  0.2000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.8888889E+05  0.1595132E-01  0.7571266E+05  0.2000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.1777778E+06  0.1627190E-01  0.7605802E+05  0.2000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.2666667E+06  0.1661740E-01  0.7644579E+05  0.2000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.3555556E+06  0.1699164E-01  0.7684119E+05  0.2000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.4444444E+06  0.1739996E-01  0.7724250E+05  0.2000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.5333333E+06  0.1784693E-01  0.7765199E+05  0.2000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.6222222E+06  0.1834043E-01  0.7806576E+05  0.2000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.7111111E+06  0.1889106E-01  0.7848338E+05  0.2000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.8000000E+06  0.1951268E-01  0.7890126E+05  0.2000000E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
