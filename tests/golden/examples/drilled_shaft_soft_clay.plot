    3    1    0    0                                                                                    Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts
  127            0.5000000E+02  0.1033349E+05                                                           Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1
  0.2366969E+03  0.3787150E+09  0.6250000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.4731686E+03  0.3785348E+09  0.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.7088906E+03  0.3780750E+09  0.1875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.9437613E+03  0.3775045E+09  0.2500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1177766E+04  0.3768852E+09  0.3125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1410902E+04  0.3762405E+09  0.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1643166E+04  0.3755809E+09  0.4375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1874560E+04  0.3749120E+09  0.5000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.2105082E+04  0.3742368E+09  0.5625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.2334732E+04  0.3735572E+09  0.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.2563511E+04  0.3728743E+09  0.6875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.2563511E+04  0.3418015E+09  0.7500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.2563511E+04  0.3155091E+09  0.8125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.2563511E+04  0.2929727E+09  0.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.2563511E+04  0.2734412E+09  0.9375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.2563511E+04  0.2563511E+09  0.1000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.2563511E+04  0.2412716E+09  0.1062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.2563511E+04  0.2278677E+09  0.1125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.2563511E+04  0.2158746E+09  0.1187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.2563511E+04  0.2050809E+09  0.1250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.2563511E+04  0.1953151E+09  0.1312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.2563511E+04  0.1864372E+09  0.1375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.2563511E+04  0.1783312E+09  0.1437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.2563511E+04  0.1709007E+09  0.1500000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.2563511E+04  0.1640647E+09  0.1562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.2563511E+04  0.1577545E+09  0.1625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.2563511E+04  0.1519118E+09  0.1687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.2563511E+04  0.1464863E+09  0.1750000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.2563511E+04  0.1414351E+09  0.1812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.2563511E+04  0.1367206E+09  0.1875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.2563511E+04  0.1323103E+09  0.1937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.2563511E+04  0.1281756E+09  0.2000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.2563511E+04  0.1242914E+09  0.2062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.2563511E+04  0.1206358E+09  0.2125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.2563511E+04  0.1171891E+09  0.2187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.2563511E+04  0.1139338E+09  0.2250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.2563511E+04  0.1108545E+09  0.2312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.2563511E+04  0.1079373E+09  0.2375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.2563511E+04  0.1051697E+09  0.2437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.2563511E+04  0.1000395E+09  0.2562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.2577029E+04  0.9588947E+08  0.2687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.2675360E+04  0.9512393E+08  0.2812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.2773541E+04  0.9441841E+08  0.2937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.2871623E+04  0.9376728E+08  0.3062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.2969607E+04  0.9316414E+08  0.3187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.3067492E+04  0.9260353E+08  0.3312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.3165277E+04  0.9208080E+08  0.3437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.3262963E+04  0.9159194E+08  0.3562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.3360548E+04  0.9113352E+08  0.3687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.3458033E+04  0.9070251E+08  0.3812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.3555417E+04  0.9029629E+08  0.3937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.3652674E+04  0.8991198E+08  0.4062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.3749818E+04  0.8954789E+08  0.4187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.3846860E+04  0.8920256E+08  0.4312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.3943801E+04  0.8887439E+08  0.4437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.4040640E+04  0.8856197E+08  0.4562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.4137376E+04  0.8826401E+08  0.4687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.4234008E+04  0.8797939E+08  0.4812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.4330537E+04  0.8770708E+08  0.4937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.4426962E+04  0.8744616E+08  0.5062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.4523282E+04  0.8719579E+08  0.5187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.4619496E+04  0.8695522E+08  0.5312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.4715605E+04  0.8672377E+08  0.5437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.4811607E+04  0.8650081E+08  0.5562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.4907503E+04  0.8628576E+08  0.5687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.5003291E+04  0.8607812E+08  0.5812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.5098970E+04  0.8587739E+08  0.5937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.5194542E+04  0.8568316E+08  0.6062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.5290004E+04  0.8549502E+08  0.6187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.5385357E+04  0.8531258E+08  0.6312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.5480599E+04  0.8513552E+08  0.6437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.5575731E+04  0.8496352E+08  0.6562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.5670751E+04  0.8479628E+08  0.6687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.5765659E+04  0.8463353E+08  0.6812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.5860455E+04  0.8447503E+08  0.6937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.5955137E+04  0.8432053E+08  0.7062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.6049706E+04  0.8416982E+08  0.7187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.6144160E+04  0.8402270E+08  0.7312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.6238499E+04  0.8387898E+08  0.7437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.6614692E+04  0.8333470E+08  0.7937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.6988992E+04  0.8283249E+08  0.8437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.7361357E+04  0.8236483E+08  0.8937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.7695006E+04  0.8153649E+08  0.9437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.7983077E+04  0.8033285E+08  0.9937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.8170987E+04  0.7828491E+08  0.1043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.8325543E+04  0.7611925E+08  0.1093750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.8479242E+04  0.7413545E+08  0.1143750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.8632067E+04  0.7231051E+08  0.1193750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.8784004E+04  0.7062516E+08  0.1243750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.8930740E+04  0.6902987E+08  0.1293750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.9032553E+04  0.6721900E+08  0.1343750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.9095908E+04  0.6526212E+08  0.1393750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.9156031E+04  0.6341840E+08  0.1443750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.9215687E+04  0.6169498E+08  0.1493750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.9274571E+04  0.6007819E+08  0.1543750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.9332336E+04  0.5855584E+08  0.1593750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.9389644E+04  0.5712331E+08  0.1643750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.9446484E+04  0.5577260E+08  0.1693750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.9502850E+04  0.5449663E+08  0.1743750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.9558734E+04  0.5328911E+08  0.1793750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.9614126E+04  0.5214441E+08  0.1843750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.9668736E+04  0.5105603E+08  0.1893750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.9722566E+04  0.5001963E+08  0.1943750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.9775907E+04  0.4903276E+08  0.1993750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.9828751E+04  0.4809175E+08  0.2043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.9881001E+04  0.4719284E+08  0.2093750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.9928292E+04  0.4631273E+08  0.2143750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.9966452E+04  0.4543112E+08  0.2193750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.9996481E+04  0.4455256E+08  0.2243750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.1001559E+05  0.4366470E+08  0.2293750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.1003117E+05  0.4279965E+08  0.2343750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.1004443E+05  0.4196107E+08  0.2393750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.1005732E+05  0.4115525E+08  0.2443750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.1006998E+05  0.4038087E+08  0.2493750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.1008243E+05  0.3963609E+08  0.2543750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.1009452E+05  0.3891864E+08  0.2593750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.1010639E+05  0.3822747E+08  0.2643750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.1011806E+05  0.3756126E+08  0.2693750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.1012950E+05  0.3691846E+08  0.2743750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.1019105E+05  0.3348188E+08  0.3043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.1024543E+05  0.3064055E+08  0.3343750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.1029498E+05  0.2825382E+08  0.3643750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.1033946E+05  0.2621733E+08  0.3943750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.1038071E+05  0.2446117E+08  0.4243750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.1041966E+05  0.2293185E+08  0.4543750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.1045487E+05  0.2158424E+08  0.4843750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.1048724E+05  0.2038831E+08  0.5143750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
    0                                                                                                   Line 6 : number of output p-y curves
    3  151    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.2407115E+00  0.6000000E+06  0.2000000E+05 -0.5753129E+02  0.3782424E+12              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+01  0.2352450E+00  0.6719005E+06  0.1978593E+05 -0.6139506E+02  0.3782424E+12              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+01  0.2298015E+00  0.7430042E+06  0.1955801E+05 -0.6522817E+02  0.3779696E+12              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+02  0.2243835E+00  0.8132613E+06  0.1931635E+05 -0.6902884E+02  0.3777806E+12              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+02  0.2189934E+00  0.8826223E+06  0.1906106E+05 -0.7279525E+02  0.3776236E+12              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.2136336E+00  0.9510384E+06  0.1879229E+05 -0.7652557E+02  0.3774806E+12              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+02  0.2083065E+00  0.1018461E+07  0.1851015E+05 -0.8021795E+02  0.3772757E+12              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+02  0.2030143E+00  0.1084842E+07  0.1821479E+05 -0.8387053E+02  0.3770989E+12              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+02  0.1977594E+00  0.1150135E+07  0.1790636E+05 -0.8748141E+02  0.3769451E+12              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+02  0.1925441E+00  0.1214292E+07  0.1758500E+05 -0.9104869E+02  0.3767677E+12              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.1873705E+00  0.1277266E+07  0.1725089E+05 -0.9457043E+02  0.3765810E+12              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+02  0.1822409E+00  0.1339013E+07  0.1690418E+05 -0.9804469E+02  0.3764151E+12              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+02  0.1771574E+00  0.1399487E+07  0.1654505E+05 -0.1014695E+03  0.3762670E+12              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+02  0.1721221E+00  0.1458644E+07  0.1617369E+05 -0.1048429E+03  0.3760875E+12              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+02  0.1671371E+00  0.1516439E+07  0.1579028E+05 -0.1081628E+03  0.3759154E+12              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.1622043E+00  0.1572830E+07  0.1539502E+05 -0.1114272E+03  0.3757598E+12              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+02  0.1573258E+00  0.1627774E+07  0.1498811E+05 -0.1146341E+03  0.3756187E+12              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+02  0.1525035E+00  0.1681229E+07  0.1456976E+05 -0.1177814E+03  0.3754580E+12              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+02  0.1477391E+00  0.1733155E+07  0.1414020E+05 -0.1208670E+03  0.3752993E+12              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+02  0.1430347E+00  0.1783512E+07  0.1369963E+05 -0.1238887E+03  0.3751542E+12              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.1383918E+00  0.1832260E+07  0.1324831E+05 -0.1268445E+03  0.3750215E+12              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7560000E+02  0.1338123E+00  0.1879361E+07  0.1278648E+05 -0.1297322E+03  0.3748962E+12              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7920000E+02  0.1292977E+00  0.1924777E+07  0.1231437E+05 -0.1325496E+03  0.3747509E+12              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8280000E+02  0.1248497E+00  0.1968472E+07  0.1183225E+05 -0.1352945E+03  0.3746175E+12              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8640000E+02  0.1204698E+00  0.2010411E+07  0.1134038E+05 -0.1379646E+03  0.3744951E+12              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.1161595E+00  0.2050558E+07  0.1083904E+05 -0.1405577E+03  0.3743826E+12              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9360000E+02  0.1119202E+00  0.2088879E+07  0.1032851E+05 -0.1430715E+03  0.3742793E+12              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9720000E+02  0.1077532E+00  0.2125343E+07  0.9809076E+04 -0.1455037E+03  0.3741708E+12              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1008000E+03  0.1036598E+00  0.2159918E+07  0.9281036E+04 -0.1478519E+03  0.3740612E+12              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1044000E+03  0.9964120E-01  0.2192572E+07  0.8744698E+04 -0.1501138E+03  0.3739608E+12              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.9569862E-01  0.2223278E+07  0.8200376E+04 -0.1522870E+03  0.3738692E+12              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1116000E+03  0.9183311E-01  0.2252005E+07  0.7648395E+04 -0.1543691E+03  0.3737858E+12              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1152000E+03  0.8804569E-01  0.2278729E+07  0.7089087E+04 -0.1563575E+03  0.3737101E+12              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1188000E+03  0.8433728E-01  0.2303422E+07  0.6522794E+04 -0.1582498E+03  0.3736417E+12              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1224000E+03  0.8070878E-01  0.2326060E+07  0.5949866E+04 -0.1600435E+03  0.3735804E+12              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.7716097E-01  0.2346620E+07  0.5370663E+04 -0.1617358E+03  0.3735184E+12              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1296000E+03  0.7369458E-01  0.2365079E+07  0.4785555E+04 -0.1633244E+03  0.3734589E+12              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1332000E+03  0.7031026E-01  0.2381418E+07  0.4194920E+04 -0.1648063E+03  0.3734070E+12              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1368000E+03  0.6700860E-01  0.2395617E+07  0.3599146E+04 -0.1661790E+03  0.3733625E+12              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1404000E+03  0.6379009E-01  0.2407658E+07  0.2998633E+04 -0.1674396E+03  0.3733252E+12              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.6065517E-01  0.2417525E+07  0.2393788E+04 -0.1685854E+03  0.3732949E+12              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1476000E+03  0.5760417E-01  0.2425202E+07  0.1785030E+04 -0.1696133E+03  0.3732715E+12              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1512000E+03  0.5463738E-01  0.2430678E+07  0.1172789E+04 -0.1705205E+03  0.3732549E+12              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1548000E+03  0.5175499E-01  0.2433939E+07  0.5575055E+03 -0.1713038E+03  0.3732450E+12              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1584000E+03  0.4895711E-01  0.2434976E+07 -0.6036946E+02 -0.1719601E+03  0.3732419E+12              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.4624377E-01  0.2433780E+07 -0.6803727E+03 -0.1724861E+03  0.3732455E+12              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1656000E+03  0.4361495E-01  0.2430344E+07 -0.1302029E+04 -0.1728786E+03  0.3732559E+12              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1692000E+03  0.4107051E-01  0.2424664E+07 -0.1924851E+04 -0.1731339E+03  0.3732731E+12              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1728000E+03  0.3861025E-01  0.2416736E+07 -0.2548339E+04 -0.1732484E+03  0.3732973E+12              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1764000E+03  0.3623390E-01  0.2406558E+07 -0.3171980E+04 -0.1732183E+03  0.3733286E+12              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.3394109E-01  0.2394131E+07 -0.3795244E+04 -0.1730397E+03  0.3733671E+12              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1836000E+03  0.3173138E-01  0.2379457E+07 -0.4417590E+04 -0.1727082E+03  0.3734132E+12              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1872000E+03  0.2960426E-01  0.2362541E+07 -0.5038460E+04 -0.1722195E+03  0.3734670E+12              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1908000E+03  0.2755912E-01  0.2343389E+07 -0.5657279E+04 -0.1715686E+03  0.3735289E+12              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1944000E+03  0.2559529E-01  0.2322009E+07 -0.6273453E+04 -0.1707505E+03  0.3735913E+12              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.2371201E-01  0.2298412E+07 -0.6886372E+04 -0.1697597E+03  0.3736555E+12              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2016000E+03  0.2190844E-01  0.2272612E+07 -0.7495401E+04 -0.1685901E+03  0.3737273E+12              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2052000E+03  0.2018369E-01  0.2244622E+07 -0.8099887E+04 -0.1672351E+03  0.3738070E+12              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2088000E+03  0.1853676E-01  0.2214461E+07 -0.8699147E+04 -0.1656873E+03  0.3738952E+12              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2124000E+03  0.1696659E-01  0.2182149E+07 -0.9292474E+04 -0.1639387E+03  0.3739925E+12              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.1547203E-01  0.2147708E+07 -0.9879127E+04 -0.1619799E+03  0.3740995E+12              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2196000E+03  0.1405188E-01  0.2111165E+07 -0.1045833E+05 -0.1598005E+03  0.3742169E+12              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2232000E+03  0.1270484E-01  0.2072547E+07 -0.1102927E+05 -0.1573884E+03  0.3743229E+12              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2268000E+03  0.1142956E-01  0.2031885E+07 -0.1159108E+05 -0.1547294E+03  0.3744344E+12              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2304000E+03  0.1022461E-01  0.1989215E+07 -0.1214285E+05 -0.1518068E+03  0.3745563E+12              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.9088484E-02  0.1944574E+07 -0.1268358E+05 -0.1486006E+03  0.3746898E+12              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2376000E+03  0.8019620E-02  0.1898003E+07 -0.1321222E+05 -0.1450863E+03  0.3748358E+12              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2412000E+03  0.7016380E-02  0.1849549E+07 -0.1372759E+05 -0.1412333E+03  0.3749762E+12              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2448000E+03  0.6077064E-02  0.1799262E+07 -0.1422842E+05 -0.1370031E+03  0.3751106E+12              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2484000E+03  0.5199913E-02  0.1747196E+07 -0.1471222E+05 -0.1317751E+03  0.3752580E+12              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.4383103E-02  0.1693419E+07 -0.1517595E+05 -0.1258527E+03  0.3754199E+12              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2556000E+03  0.3624752E-02  0.1638008E+07 -0.1561746E+05 -0.1194304E+03  0.3755935E+12              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2592000E+03  0.2922922E-02  0.1581046E+07 -0.1603473E+05 -0.1123842E+03  0.3757382E+12              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2628000E+03  0.2275624E-02  0.1522625E+07 -0.1642516E+05 -0.1045225E+03  0.3758978E+12              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2664000E+03  0.1680824E-02  0.1462847E+07 -0.1678524E+05 -0.9552363E+02  0.3760746E+12              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.1136434E-02  0.1401828E+07 -0.1710978E+05 -0.8477622E+02  0.3762615E+12              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2736000E+03  0.6403298E-03  0.1339708E+07 -0.1738989E+05 -0.7084031E+02  0.3764134E+12              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2772000E+03  0.1903517E-03  0.1276668E+07 -0.1760388E+05 -0.4803970E+02  0.3765827E+12              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2808000E+03 -0.2156902E-03  0.1213003E+07 -0.1760053E+05  0.4989852E+02  0.3767717E+12              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2844000E+03 -0.5800078E-03  0.1149983E+07 -0.1738396E+05  0.7041625E+02  0.3769455E+12              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.9047872E-03  0.1087873E+07 -0.1710853E+05  0.8260146E+02  0.3770914E+12              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2916000E+03 -0.1192178E-02  0.1026832E+07 -0.1679507E+05  0.9154362E+02  0.3772522E+12              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2952000E+03 -0.1444294E-02  0.9669757E+06 -0.1645275E+05  0.9863215E+02  0.3774297E+12              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2988000E+03 -0.1663206E-02  0.9083958E+06 -0.1608716E+05  0.1044765E+03  0.3775715E+12              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3024000E+03 -0.1850937E-02  0.8511685E+06 -0.1570217E+05  0.1094053E+03  0.3776917E+12              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.2009462E-02  0.7953575E+06 -0.1530073E+05  0.1136180E+03  0.3778256E+12              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3096000E+03 -0.2140705E-02  0.7410177E+06 -0.1488517E+05  0.1172463E+03  0.3779756E+12              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3132000E+03 -0.2246540E-02  0.6881961E+06 -0.1445744E+05  0.1203816E+03  0.3781028E+12              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3168000E+03 -0.2328786E-02  0.6369335E+06 -0.1401919E+05  0.1230908E+03  0.3781792E+12              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3204000E+03 -0.2389204E-02  0.5872651E+06 -0.1357187E+05  0.1254237E+03  0.3782661E+12              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.2429502E-02  0.5392211E+06 -0.1311675E+05  0.1274190E+03  0.3783654E+12              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3276000E+03 -0.2451331E-02  0.4928276E+06 -0.1265500E+05  0.1291073E+03  0.3784797E+12              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3312000E+03 -0.2456283E-02  0.4481064E+06 -0.1218769E+05  0.1305130E+03  0.3785449E+12              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3348000E+03 -0.2445895E-02  0.4050760E+06 -0.1171578E+05  0.1316560E+03  0.3785652E+12              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3384000E+03 -0.2421638E-02  0.3637511E+06 -0.1124021E+05  0.1325529E+03  0.3785891E+12              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03 -0.2384930E-02  0.3241435E+06 -0.1076182E+05  0.1332172E+03  0.3786178E+12              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3456000E+03 -0.2337126E-02  0.2862618E+06 -0.1028144E+05  0.1336607E+03  0.3786526E+12              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3492000E+03 -0.2279525E-02  0.2501118E+06 -0.9799843E+04  0.1338930E+03  0.3786957E+12              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3528000E+03 -0.2213363E-02  0.2156967E+06 -0.9317774E+04  0.1339226E+03  0.3787150E+12              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3564000E+03 -0.2139821E-02  0.1830169E+06 -0.8835951E+04  0.1337568E+03  0.3787150E+12              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.2060016E-02  0.1520702E+06 -0.8355066E+04  0.1334018E+03  0.3787150E+12              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3636000E+03 -0.1975006E-02  0.1228522E+06 -0.7876350E+04  0.1325513E+03  0.3787150E+12              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3672000E+03 -0.1885793E-02  0.9535176E+05 -0.7401019E+04  0.1315217E+03  0.3787150E+12              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3708000E+03 -0.1793316E-02  0.6955573E+05 -0.6929706E+04  0.1303184E+03  0.3787150E+12              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3744000E+03 -0.1698459E-02  0.4544851E+05 -0.6463030E+04  0.1289462E+03  0.3787150E+12              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03 -0.1602047E-02  0.2301235E+05 -0.6001590E+04  0.1274094E+03  0.3787150E+12              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3816000E+03 -0.1504847E-02  0.2227381E+04 -0.5545972E+04  0.1257119E+03  0.3787150E+12              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3852000E+03 -0.1407572E-02 -0.1692837E+05 -0.5096747E+04  0.1238574E+03  0.3787150E+12              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3888000E+03 -0.1310875E-02 -0.3447890E+05 -0.4654476E+04  0.1218490E+03  0.3787150E+12              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3924000E+03 -0.1215358E-02 -0.5045020E+05 -0.4219706E+04  0.1196896E+03  0.3787150E+12              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.1121568E-02 -0.6487024E+05 -0.3792977E+04  0.1173820E+03  0.3787150E+12              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3996000E+03 -0.1029998E-02 -0.7776891E+05 -0.3374819E+04  0.1149283E+03  0.3787150E+12              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4032000E+03 -0.9410889E-03 -0.8917796E+05 -0.2965752E+04  0.1123308E+03  0.3787150E+12              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4068000E+03 -0.8552317E-03 -0.9913106E+05 -0.2566293E+04  0.1095910E+03  0.3787150E+12              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4104000E+03 -0.7727668E-03 -0.1076637E+06 -0.2176950E+04  0.1067104E+03  0.3787150E+12              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.6939863E-03 -0.1148132E+06 -0.1798230E+04  0.1036900E+03  0.3787150E+12              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4176000E+03 -0.6191349E-03 -0.1206186E+06 -0.1430633E+04  0.1005302E+03  0.3787150E+12              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4212000E+03 -0.5484111E-03 -0.1251210E+06 -0.1074664E+04  0.9723086E+02  0.3787150E+12              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4248000E+03 -0.4819691E-03 -0.1283631E+06 -0.7308239E+03  0.9379123E+02  0.3787150E+12              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4284000E+03 -0.4199198E-03 -0.1303894E+06 -0.3996228E+03  0.9020938E+02  0.3787150E+12              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.3623326E-03 -0.1312463E+06 -0.8157811E+02  0.8648209E+02  0.3787150E+12              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4356000E+03 -0.3092367E-03 -0.1309823E+06  0.2227773E+03  0.8260426E+02  0.3787150E+12              Line 10(122) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4392000E+03 -0.2606232E-03 -0.1296474E+06  0.5128876E+03  0.7856811E+02  0.3787150E+12              Line 10(123) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4428000E+03 -0.2164463E-03 -0.1272941E+06  0.7881617E+03  0.7436196E+02  0.3787150E+12              Line 10(124) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4464000E+03 -0.1766256E-03 -0.1239769E+06  0.1047956E+04  0.6996822E+02  0.3787150E+12              Line 10(125) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.1410475E-03 -0.1197526E+06  0.1291547E+04  0.6536002E+02  0.3787150E+12              Line 10(126) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4536000E+03 -0.1095674E-03 -0.1146811E+06  0.1518086E+04  0.6049505E+02  0.3787150E+12              Line 10(127) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4572000E+03 -0.8201182E-04 -0.1088253E+06  0.1726524E+04  0.5530367E+02  0.3787150E+12              Line 10(128) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4608000E+03 -0.5818036E-04 -0.1022527E+06  0.1915464E+04  0.4966317E+02  0.3787150E+12              Line 10(129) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4644000E+03 -0.3784809E-04 -0.9503619E+05  0.2082856E+04  0.4333222E+02  0.3787150E+12              Line 10(130) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.2076805E-04 -0.8725798E+05  0.2225176E+04  0.3573478E+02  0.3787150E+12              Line 10(131) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4716000E+03 -0.6674058E-05 -0.7901648E+05  0.2302411E+04  0.7173557E+01  0.3787150E+12              Line 10(132) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4752000E+03  0.4715908E-05 -0.7068189E+05  0.2306119E+04 -0.5113775E+01  0.3787150E+12              Line 10(133) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4788000E+03  0.1368707E-04 -0.6241345E+05  0.2240013E+04 -0.3161203E+02  0.3787150E+12              Line 10(134) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4824000E+03  0.2052238E-04 -0.5455459E+05  0.2117510E+04 -0.3644519E+02  0.3787150E+12              Line 10(135) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.2549078E-04 -0.4716797E+05  0.1980909E+04 -0.3944406E+02  0.3787150E+12              Line 10(136) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4896000E+03  0.2884505E-04 -0.4029246E+05  0.1835430E+04 -0.4137741E+02  0.3787150E+12              Line 10(137) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4932000E+03  0.3082047E-04 -0.3395314E+05  0.1684308E+04 -0.4257945E+02  0.3787150E+12              Line 10(138) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4968000E+03  0.3163398E-04 -0.2816558E+05  0.1529850E+04 -0.4323075E+02  0.3787150E+12              Line 10(139) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5004000E+03  0.3148363E-04 -0.2293825E+05  0.1373840E+04 -0.4344141E+02  0.3787150E+12              Line 10(140) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.3054832E-04 -0.1827388E+05  0.1217735E+04 -0.4328338E+02  0.3787150E+12              Line 10(141) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5076000E+03  0.2898765E-04 -0.1417044E+05  0.1062776E+04 -0.4280519E+02  0.3787150E+12              Line 10(142) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5112000E+03  0.2694206E-04 -0.1062172E+05  0.9100559E+03 -0.4203909E+02  0.3787150E+12              Line 10(143) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5148000E+03  0.2453298E-04 -0.7617811E+04  0.7605780E+03 -0.4100417E+02  0.3787150E+12              Line 10(144) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5184000E+03  0.2186322E-04 -0.5145304E+04  0.6152979E+03 -0.3970700E+02  0.3787150E+12              Line 10(145) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.1901737E-04 -0.3187390E+04  0.4751738E+03 -0.3813974E+02  0.3787150E+12              Line 10(146) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5256000E+03  0.1606246E-04 -0.1723763E+04  0.3412274E+03 -0.3627491E+02  0.3787150E+12              Line 10(147) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5292000E+03  0.1304855E-04 -0.7302548E+03  0.2146358E+03 -0.3405377E+02  0.3787150E+12              Line 10(148) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5328000E+03  0.1000965E-04 -0.1780825E+03  0.9689144E+02 -0.3135975E+02  0.3787150E+12              Line 10(149) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5364000E+03  0.6964657E-05 -0.3233228E+02  0.2469139E+02 -0.8751391E+01  0.3787150E+12              Line 10(150) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.3918559E-05  0.0000000E+00  0.0000000E+00 -0.4966046E+01  0.3787150E+12              Line 10(151) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.1071796E+01  0.9000000E+06  0.3000000E+05 -0.9464564E+02  0.3775881E+12              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+01  0.1046778E+01  0.1008638E+07  0.2964787E+05 -0.1009802E+03  0.3775881E+12              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+01  0.1021795E+01  0.1115965E+07  0.2927304E+05 -0.1072580E+03  0.3770233E+12              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+02  0.9968496E+00  0.1221900E+07  0.2887573E+05 -0.1134752E+03  0.3767441E+12              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+02  0.9719466E+00  0.1326362E+07  0.2845614E+05 -0.1196274E+03  0.3764478E+12              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.9470893E+00  0.1429272E+07  0.2801453E+05 -0.1257103E+03  0.3761804E+12              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+02  0.9222812E+00  0.1530550E+07  0.2755116E+05 -0.1317191E+03  0.3758754E+12              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+02  0.8975260E+00  0.1630119E+07  0.2706630E+05 -0.1376489E+03  0.3756129E+12              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+02  0.8728269E+00  0.1727900E+07  0.2656024E+05 -0.1434947E+03  0.3753149E+12              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+02  0.8481875E+00  0.1823819E+07  0.2603330E+05 -0.1492510E+03  0.3750440E+12              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.8236112E+00  0.1917801E+07  0.2548580E+05 -0.1549120E+03  0.3747728E+12              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+02  0.7991012E+00  0.2009771E+07  0.2491811E+05 -0.1604717E+03  0.3744969E+12              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+02  0.7746607E+00  0.2099659E+07  0.2433060E+05 -0.1659236E+03  0.3742510E+12              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+02  0.7502929E+00  0.2187392E+07  0.2372367E+05 -0.1712611E+03  0.3739765E+12              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+02  0.7260009E+00  0.2272902E+07  0.2309774E+05 -0.1764767E+03  0.3737264E+12              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.7017878E+00  0.2356121E+07  0.2245327E+05 -0.1815628E+03  0.3734876E+12              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+02  0.6776564E+00  0.2436983E+07  0.2179074E+05 -0.1865110E+03  0.3732358E+12              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+02  0.6536096E+00  0.2515423E+07  0.2111065E+05 -0.1913125E+03  0.3730074E+12              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+02  0.6296503E+00  0.2591380E+07  0.2041357E+05 -0.1959577E+03  0.9578819E+11              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+02  0.6060415E+00  0.2664779E+07  0.1970001E+05 -0.2004650E+03  0.9520304E+11              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.5827955E+00  0.2735563E+07  0.1897048E+05 -0.2048298E+03  0.9468410E+11              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7560000E+02  0.5599239E+00  0.2803673E+07  0.1822550E+05 -0.2090474E+03  0.9421257E+11              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7920000E+02  0.5374380E+00  0.2869054E+07  0.1746561E+05 -0.2131129E+03  0.9378368E+11              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8280000E+02  0.5153486E+00  0.2931654E+07  0.1669137E+05 -0.2170216E+03  0.9339208E+11              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8640000E+02  0.4936660E+00  0.2991421E+07  0.1590334E+05 -0.2207687E+03  0.9303545E+11              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.4724001E+00  0.3048305E+07  0.1510213E+05 -0.2243490E+03  0.9271007E+11              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9360000E+02  0.4515604E+00  0.3102261E+07  0.1428834E+05 -0.2277577E+03  0.9241322E+11              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9720000E+02  0.4311557E+00  0.3153244E+07  0.1346260E+05 -0.2309896E+03  0.9214308E+11              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1008000E+03  0.4111945E+00  0.3201210E+07  0.1262554E+05 -0.2340395E+03  0.9189691E+11              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1044000E+03  0.3916847E+00  0.3246121E+07  0.1177785E+05 -0.2369024E+03  0.9167378E+11              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.3726339E+00  0.3287939E+07  0.1092019E+05 -0.2395728E+03  0.9147160E+11              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1116000E+03  0.3540489E+00  0.3326628E+07  0.1005328E+05 -0.2420454E+03  0.9128932E+11              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1152000E+03  0.3359362E+00  0.3362157E+07  0.9177831E+04 -0.2443147E+03  0.9112618E+11              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1188000E+03  0.3183017E+00  0.3394496E+07  0.8294589E+04 -0.2463753E+03  0.9098016E+11              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1224000E+03  0.3011507E+00  0.3423618E+07  0.7404315E+04 -0.2482214E+03  0.9085142E+11              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.2844880E+00  0.3449498E+07  0.6507791E+04 -0.2498473E+03  0.9073913E+11              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1296000E+03  0.2683181E+00  0.3472115E+07  0.5605821E+04 -0.2512473E+03  0.9064215E+11              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1332000E+03  0.2526446E+00  0.3491452E+07  0.4699228E+04 -0.2524154E+03  0.9056016E+11              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1368000E+03  0.2374707E+00  0.3507492E+07  0.3788858E+04 -0.2533457E+03  0.9049294E+11              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1404000E+03  0.2227992E+00  0.3520224E+07  0.2875578E+04 -0.2540321E+03  0.9044010E+11              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.2086322E+00  0.3529638E+07  0.1960278E+04 -0.2544683E+03  0.9040131E+11              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1476000E+03  0.1949711E+00  0.3535729E+07  0.1043868E+04 -0.2546481E+03  0.9037634E+11              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1512000E+03  0.1818171E+00  0.3538495E+07  0.1272846E+03 -0.2545651E+03  0.9036504E+11              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1548000E+03  0.1691705E+00  0.3537936E+07 -0.7885158E+03 -0.2542129E+03  0.9036732E+11              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1584000E+03  0.1570314E+00  0.3534057E+07 -0.1702552E+04 -0.2535848E+03  0.9038319E+11              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.1453990E+00  0.3526866E+07 -0.2613818E+04 -0.2526743E+03  0.9041271E+11              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1656000E+03  0.1342721E+00  0.3516375E+07 -0.3521286E+04 -0.2514747E+03  0.9045603E+11              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1692000E+03  0.1236491E+00  0.3502600E+07 -0.4423903E+04 -0.2499792E+03  0.9051337E+11              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1728000E+03  0.1135275E+00  0.3485560E+07 -0.5320592E+04 -0.2481812E+03  0.9058503E+11              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1764000E+03  0.1039047E+00  0.3465279E+07 -0.6210252E+04 -0.2460741E+03  0.9067139E+11              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.9477710E-01  0.3441784E+07 -0.7091757E+04 -0.2436512E+03  0.9077240E+11              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1836000E+03  0.8614095E-01  0.3415107E+07 -0.7963961E+04 -0.2409064E+03  0.9088878E+11              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1872000E+03  0.7799176E-01  0.3385283E+07 -0.8825693E+04 -0.2378338E+03  0.9102144E+11              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1908000E+03  0.7032458E-01  0.3352353E+07 -0.9675765E+04 -0.2344280E+03  0.9117084E+11              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1944000E+03  0.6313394E-01  0.3316360E+07 -0.1051297E+05 -0.2306845E+03  0.9133721E+11              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.5641387E-01  0.3277355E+07 -0.1133608E+05 -0.2266000E+03  0.9152235E+11              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2016000E+03  0.5015788E-01  0.3235389E+07 -0.1214387E+05 -0.2221730E+03  0.9172644E+11              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2052000E+03  0.4435903E-01  0.3190522E+07 -0.1293511E+05 -0.2174042E+03  0.9195111E+11              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2088000E+03  0.3900985E-01  0.3142814E+07 -0.1370857E+05 -0.2122981E+03  0.9219751E+11              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2124000E+03  0.3410246E-01  0.3092333E+07 -0.1446306E+05 -0.2068638E+03  0.9246705E+11              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.2962848E-01  0.3039149E+07 -0.1519743E+05 -0.2011176E+03  0.9276148E+11              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2196000E+03  0.2557911E-01  0.2983337E+07 -0.1591060E+05 -0.1950855E+03  0.9308289E+11              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2232000E+03  0.2194512E-01  0.2924977E+07 -0.1660160E+05 -0.1888077E+03  0.9343291E+11              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2268000E+03  0.1871684E-01  0.2864149E+07 -0.1726968E+05 -0.1823440E+03  0.9381505E+11              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2304000E+03  0.1588423E-01  0.2800938E+07 -0.1791430E+05 -0.1757821E+03  0.9423104E+11              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.1343685E-01  0.2735430E+07 -0.1853536E+05 -0.1692481E+03  0.9468505E+11              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2376000E+03  0.1136387E-01  0.2667710E+07 -0.1913326E+05 -0.1629201E+03  0.9518107E+11              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2412000E+03  0.9654139E-02  0.2597860E+07 -0.1970919E+05 -0.1570419E+03  0.9572143E+11              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2448000E+03  0.8296136E-02  0.2525957E+07 -0.2026535E+05 -0.1519337E+03  0.3729778E+12              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2484000E+03  0.7025904E-02  0.2452080E+07 -0.2080096E+05 -0.1456284E+03  0.3731907E+12              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.5840827E-02  0.2376313E+07 -0.2131228E+05 -0.1384353E+03  0.3734231E+12              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2556000E+03  0.4738221E-02  0.2298746E+07 -0.2179640E+05 -0.1305215E+03  0.3736546E+12              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2592000E+03  0.3715347E-02  0.2219485E+07 -0.2225034E+05 -0.1216683E+03  0.3738804E+12              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2628000E+03  0.2769407E-02  0.2138642E+07 -0.2267006E+05 -0.1115116E+03  0.3741282E+12              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2664000E+03  0.1897552E-02  0.2056351E+07 -0.2304965E+05 -0.9936854E+02  0.3743667E+12              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.1096884E-02  0.1972769E+07 -0.2337911E+05 -0.8366502E+02  0.3746048E+12              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2736000E+03  0.3644665E-03  0.1888098E+07 -0.2363513E+05 -0.5856721E+02  0.3748677E+12              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2772000E+03 -0.3026750E-03  0.1802666E+07 -0.2364039E+05  0.5564226E+02  0.3751012E+12              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2808000E+03 -0.9075332E-03  0.1717951E+07 -0.2339428E+05  0.8108504E+02  0.3753447E+12              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2844000E+03 -0.1453073E-02  0.1634284E+07 -0.2307578E+05  0.9586299E+02  0.3756027E+12              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.1942224E-02  0.1551857E+07 -0.2271114E+05  0.1067109E+03  0.3758164E+12              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2916000E+03 -0.2377858E-02  0.1470810E+07 -0.2231142E+05  0.1153568E+03  0.3760502E+12              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2952000E+03 -0.2762803E-02  0.1391256E+07 -0.2188320E+05  0.1225429E+03  0.3762864E+12              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2988000E+03 -0.3099831E-02  0.1313287E+07 -0.2143103E+05  0.1286650E+03  0.3764823E+12              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3024000E+03 -0.3391650E-02  0.1236984E+07 -0.2095830E+05  0.1339616E+03  0.3766982E+12              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.3640912E-02  0.1162415E+07 -0.2046771E+05  0.1385891E+03  0.3769181E+12              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3096000E+03 -0.3850205E-02  0.1089640E+07 -0.1996147E+05  0.1426558E+03  0.3770870E+12              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3132000E+03 -0.4022048E-02  0.1018711E+07 -0.1944145E+05  0.1462405E+03  0.3772749E+12              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3168000E+03 -0.4158898E-02  0.9496765E+06 -0.1890930E+05  0.1494021E+03  0.3774851E+12              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3204000E+03 -0.4263142E-02  0.8825764E+06 -0.1836644E+05  0.1521859E+03  0.3776237E+12              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.4337097E-02  0.8174471E+06 -0.1781417E+05  0.1546278E+03  0.3777704E+12              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3276000E+03 -0.4383007E-02  0.7543203E+06 -0.1725368E+05  0.1567563E+03  0.3779368E+12              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3312000E+03 -0.4403051E-02  0.6932239E+06 -0.1668605E+05  0.1585948E+03  0.3780958E+12              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3348000E+03 -0.4399334E-02  0.6341816E+06 -0.1611229E+05  0.1601625E+03  0.3781836E+12              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3384000E+03 -0.4373883E-02  0.5772139E+06 -0.1553334E+05  0.1614755E+03  0.3782854E+12              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03 -0.4328658E-02  0.5223380E+06 -0.1495010E+05  0.1625473E+03  0.3784046E+12              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3456000E+03 -0.4265542E-02  0.4695678E+06 -0.1436341E+05  0.1633892E+03  0.3785362E+12              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3492000E+03 -0.4186350E-02  0.4189143E+06 -0.1377409E+05  0.1640113E+03  0.3785582E+12              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3528000E+03 -0.4092817E-02  0.3703857E+06 -0.1318291E+05  0.1644218E+03  0.3785849E+12              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3564000E+03 -0.3986604E-02  0.3239874E+06 -0.1259062E+05  0.1646280E+03  0.3786179E+12              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.3869301E-02  0.2797220E+06 -0.1199795E+05  0.1646363E+03  0.3786595E+12              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3636000E+03 -0.3742424E-02  0.2375899E+06 -0.1140628E+05  0.1640664E+03  0.3787136E+12              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3672000E+03 -0.3607417E-02  0.1975837E+06 -0.1081701E+05  0.1633066E+03  0.3787150E+12              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3708000E+03 -0.3465648E-02  0.1596936E+06 -0.1023081E+05  0.1623623E+03  0.3787150E+12              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3744000E+03 -0.3318415E-02  0.1239075E+06 -0.9648325E+04  0.1612385E+03  0.3787150E+12              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03 -0.3166941E-02  0.9021073E+05 -0.9070205E+04  0.1599397E+03  0.3787150E+12              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3816000E+03 -0.3012380E-02  0.5858668E+05 -0.8497067E+04  0.1584701E+03  0.3787150E+12              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3852000E+03 -0.2855814E-02  0.2901630E+05 -0.7929521E+04  0.1568334E+03  0.3787150E+12              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3888000E+03 -0.2698255E-02  0.1478423E+04 -0.7368161E+04  0.1550332E+03  0.3787150E+12              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3924000E+03 -0.2540646E-02 -0.2405022E+05 -0.6813570E+04  0.1530726E+03  0.3787150E+12              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.2383860E-02 -0.4759500E+05 -0.6266322E+04  0.1509545E+03  0.3787150E+12              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3996000E+03 -0.2228702E-02 -0.6918333E+05 -0.5726977E+04  0.1486817E+03  0.3787150E+12              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4032000E+03 -0.2075912E-02 -0.8884463E+05 -0.5196088E+04  0.1462566E+03  0.3787150E+12              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4068000E+03 -0.1926162E-02 -0.1066103E+06 -0.4674199E+04  0.1436814E+03  0.3787150E+12              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4104000E+03 -0.1780061E-02 -0.1225137E+06 -0.4161849E+04  0.1409580E+03  0.3787150E+12              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.1638152E-02 -0.1365900E+06 -0.3659565E+04  0.1380884E+03  0.3787150E+12              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4176000E+03 -0.1500917E-02 -0.1488765E+06 -0.3167873E+04  0.1350737E+03  0.3787150E+12              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4212000E+03 -0.1368777E-02 -0.1594122E+06 -0.2687293E+04  0.1319152E+03  0.3787150E+12              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4248000E+03 -0.1242092E-02 -0.1682379E+06 -0.2218342E+04  0.1286134E+03  0.3787150E+12              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4284000E+03 -0.1121165E-02 -0.1753966E+06 -0.1761534E+04  0.1251685E+03  0.3787150E+12              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.1006240E-02 -0.1809328E+06 -0.1317387E+04  0.1215801E+03  0.3787150E+12              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4356000E+03 -0.8975061E-03 -0.1848930E+06 -0.8864184E+03  0.1178468E+03  0.3787150E+12              Line 10(122) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4392000E+03 -0.7950998E-03 -0.1873255E+06 -0.4691552E+03  0.1139661E+03  0.3787150E+12              Line 10(123) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4428000E+03 -0.6991040E-03 -0.1882808E+06 -0.6613488E+02  0.1099341E+03  0.3787150E+12              Line 10(124) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4464000E+03 -0.6095513E-03 -0.1878110E+06  0.3220869E+03  0.1057447E+03  0.3787150E+12              Line 10(125) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.5264257E-03 -0.1859704E+06  0.6949280E+03  0.1013892E+03  0.3787150E+12              Line 10(126) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4536000E+03 -0.4496642E-03 -0.1828155E+06  0.1051767E+04  0.9685457E+02  0.3787150E+12              Line 10(127) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4572000E+03 -0.3791588E-03 -0.1784051E+06  0.1391925E+04  0.9212197E+02  0.3787150E+12              Line 10(128) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4608000E+03 -0.3147586E-03 -0.1728004E+06  0.1714639E+04  0.8716361E+02  0.3787150E+12              Line 10(129) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4644000E+03 -0.2562719E-03 -0.1660658E+06  0.2019021E+04  0.8193772E+02  0.3787150E+12              Line 10(130) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.2034680E-03 -0.1582690E+06  0.2303992E+04  0.7637966E+02  0.3787150E+12              Line 10(131) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4716000E+03 -0.1560803E-03 -0.1494821E+06  0.2568168E+04  0.7038474E+02  0.3787150E+12              Line 10(132) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4752000E+03 -0.1138080E-03 -0.1397827E+06  0.2809649E+04  0.6377124E+02  0.3787150E+12              Line 10(133) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4788000E+03 -0.7631916E-04 -0.1292566E+06  0.3025574E+04  0.5618726E+02  0.3787150E+12              Line 10(134) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4824000E+03 -0.4325364E-04 -0.1180021E+06  0.3210958E+04  0.4680370E+02  0.3787150E+12              Line 10(135) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03 -0.1422627E-04 -0.1061408E+06  0.3353737E+04  0.3251809E+02  0.3787150E+12              Line 10(136) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4896000E+03  0.1116886E-04 -0.9385789E+05  0.3357913E+04 -0.3019808E+02  0.3787150E+12              Line 10(137) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4932000E+03  0.3335208E-04 -0.8196620E+05  0.3224776E+04 -0.4376697E+02  0.3787150E+12              Line 10(138) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4968000E+03  0.5273033E-04 -0.7064158E+05  0.3053625E+04 -0.5131694E+02  0.3787150E+12              Line 10(139) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5004000E+03  0.6969116E-04 -0.5998191E+05  0.2859231E+04 -0.5667954E+02  0.3787150E+12              Line 10(140) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.8459935E-04 -0.5005671E+05  0.2647675E+04 -0.6085172E+02  0.3787150E+12              Line 10(141) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5076000E+03  0.9779455E-04 -0.4092006E+05  0.2422451E+04 -0.6427303E+02  0.3787150E+12              Line 10(142) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5112000E+03  0.1095894E-03 -0.3261631E+05  0.2185825E+04 -0.6718570E+02  0.3787150E+12              Line 10(143) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5148000E+03  0.1202681E-03 -0.2518324E+05  0.1939356E+04 -0.6974143E+02  0.3787150E+12              Line 10(144) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5184000E+03  0.1300851E-03 -0.1865398E+05  0.1684144E+04 -0.7204325E+02  0.3787150E+12              Line 10(145) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.1392636E-03 -0.1305836E+05  0.1420969E+04 -0.7416468E+02  0.3787150E+12              Line 10(146) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5256000E+03  0.1479953E-03 -0.8423892E+04  0.1150386E+04 -0.7615960E+02  0.3787150E+12              Line 10(147) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5292000E+03  0.1564387E-03 -0.4776440E+04  0.8727765E+03 -0.7806769E+02  0.3787150E+12              Line 10(148) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5328000E+03  0.1647187E-03 -0.2140738E+04  0.5884029E+03 -0.7991765E+02  0.3787150E+12              Line 10(149) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5364000E+03  0.1729254E-03 -0.5407640E+03  0.2974385E+03 -0.8172920E+02  0.3787150E+12              Line 10(150) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.1811136E-03  0.0000000E+00  0.0000000E+00 -0.8351441E+02  0.3787150E+12              Line 10(151) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  0.1178789E+00 -0.2790263E+07  0.3000000E+05 -0.4534844E+02  0.9430268E+11              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+01  0.1176871E+00 -0.2682547E+07  0.2983064E+05 -0.4873954E+02  0.9430268E+11              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+01  0.1171268E+00 -0.2575444E+07  0.2964912E+05 -0.5210524E+02  0.9693013E+11              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+02  0.1162220E+00 -0.2469000E+07  0.2945554E+05 -0.5543801E+02  0.3731405E+12              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+02  0.1152315E+00 -0.2363270E+07  0.2924997E+05 -0.5877064E+02  0.3734643E+12              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.1141590E+00 -0.2258297E+07  0.2903240E+05 -0.6210076E+02  0.3737675E+12              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+02  0.1130082E+00 -0.2154125E+07  0.2880285E+05 -0.6542599E+02  0.3740790E+12              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+02  0.1117827E+00 -0.2050798E+07  0.2856135E+05 -0.6874397E+02  0.3743817E+12              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+02  0.1104863E+00 -0.1948357E+07  0.2830791E+05 -0.7205236E+02  0.3746779E+12              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+02  0.1091225E+00 -0.1846848E+07  0.2804259E+05 -0.7534883E+02  0.3749829E+12              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.1076948E+00 -0.1746311E+07  0.2776543E+05 -0.7863107E+02  0.3752603E+12              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+02  0.1062069E+00 -0.1646791E+07  0.2747648E+05 -0.8189677E+02  0.3755686E+12              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+02  0.1046621E+00 -0.1548329E+07  0.2717580E+05 -0.8514363E+02  0.3758258E+12              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+02  0.1030639E+00 -0.1450968E+07  0.2686348E+05 -0.8836935E+02  0.3761111E+12              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+02  0.1014157E+00 -0.1354750E+07  0.2653959E+05 -0.9157164E+02  0.3763750E+12              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.9972086E-01 -0.1259716E+07  0.2620421E+05 -0.9474821E+02  0.3766308E+12              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+02  0.9798268E-01 -0.1165908E+07  0.2585745E+05 -0.9789677E+02  0.3769103E+12              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+02  0.9620441E-01 -0.1073366E+07  0.2549941E+05 -0.1010150E+03  0.3771276E+12              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+02  0.9438925E-01 -0.9821322E+06  0.2513020E+05 -0.1041007E+03  0.3773823E+12              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+02  0.9254037E-01 -0.8922456E+06  0.2474995E+05 -0.1071515E+03  0.3776036E+12              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.9066086E-01 -0.8037462E+06  0.2435878E+05 -0.1101652E+03  0.3778040E+12              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7560000E+02  0.8875378E-01 -0.7166731E+06  0.2395683E+05 -0.1131394E+03  0.3780498E+12              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7920000E+02  0.8682213E-01 -0.6310651E+06  0.2354425E+05 -0.1160718E+03  0.3781886E+12              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8280000E+02  0.8486886E-01 -0.5469603E+06  0.2312119E+05 -0.1189602E+03  0.3783479E+12              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8640000E+02  0.8289685E-01 -0.4643962E+06  0.2268782E+05 -0.1218021E+03  0.3785382E+12              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.8090894E-01 -0.3834100E+06  0.2224430E+05 -0.1245954E+03  0.3785770E+12              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9360000E+02  0.7890791E-01 -0.3040378E+06  0.2179082E+05 -0.1273376E+03  0.3786350E+12              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9720000E+02  0.7689646E-01 -0.2263154E+06  0.2132757E+05 -0.1300265E+03  0.3787150E+12              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1008000E+03  0.7487728E-01 -0.1502778E+06  0.2085473E+05 -0.1326596E+03  0.3787150E+12              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1044000E+03  0.7285295E-01 -0.7595919E+05  0.2037252E+05 -0.1352347E+03  0.3787150E+12              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.7082602E-01 -0.3393090E+04  0.1988115E+05 -0.1377493E+03  0.3787150E+12              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1116000E+03  0.6879898E-01  0.6738779E+05  0.1938084E+05 -0.1402011E+03  0.3787150E+12              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1152000E+03  0.6677424E-01  0.1363515E+06  0.1887182E+05 -0.1425876E+03  0.3787150E+12              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1188000E+03  0.6475417E-01  0.2034671E+06  0.1835433E+05 -0.1449065E+03  0.3787150E+12              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1224000E+03  0.6274106E-01  0.2687044E+06  0.1782862E+05 -0.1471554E+03  0.3786721E+12              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.6073715E-01  0.3320340E+06  0.1729494E+05 -0.1493319E+03  0.3786115E+12              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1296000E+03  0.5874460E-01  0.3934278E+06  0.1675356E+05 -0.1514334E+03  0.3785714E+12              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1332000E+03  0.5676552E-01  0.4528583E+06  0.1620476E+05 -0.1534575E+03  0.3785430E+12              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1368000E+03  0.5480195E-01  0.5102992E+06  0.1564881E+05 -0.1554019E+03  0.3784343E+12              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1404000E+03  0.5285585E-01  0.5657252E+06  0.1508602E+05 -0.1572639E+03  0.3783086E+12              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.5092913E-01  0.6191122E+06  0.1451667E+05 -0.1590410E+03  0.3782089E+12              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1476000E+03  0.4902363E-01  0.6704369E+06  0.1394108E+05 -0.1607308E+03  0.3781280E+12              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1512000E+03  0.4714110E-01  0.7196773E+06  0.1335957E+05 -0.1623308E+03  0.3780409E+12              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1548000E+03  0.4528325E-01  0.7668128E+06  0.1277246E+05 -0.1638383E+03  0.3779019E+12              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1584000E+03  0.4345170E-01  0.8118235E+06  0.1218010E+05 -0.1652508E+03  0.3777843E+12              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.4164799E-01  0.8546912E+06  0.1158283E+05 -0.1665656E+03  0.3776840E+12              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1656000E+03  0.3987361E-01  0.8953988E+06  0.1098101E+05 -0.1677803E+03  0.3775976E+12              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1692000E+03  0.3812997E-01  0.9339304E+06  0.1037500E+05 -0.1688920E+03  0.3775228E+12              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1728000E+03  0.3641839E-01  0.9702716E+06  0.9765178E+04 -0.1698981E+03  0.3774195E+12              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1764000E+03  0.3474012E-01  0.1004409E+07  0.9151928E+04 -0.1707960E+03  0.3773163E+12              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.3309635E-01  0.1036332E+07  0.8535646E+04 -0.1715829E+03  0.3772260E+12              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1836000E+03  0.3148819E-01  0.1066028E+07  0.7916737E+04 -0.1722559E+03  0.3771470E+12              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1872000E+03  0.2991666E-01  0.1093491E+07  0.7295614E+04 -0.1728123E+03  0.3770777E+12              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1908000E+03  0.2838271E-01  0.1118712E+07  0.6672703E+04 -0.1732492E+03  0.3770171E+12              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1944000E+03  0.2688722E-01  0.1141686E+07  0.6048440E+04 -0.1735637E+03  0.3769642E+12              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.2543098E-01  0.1162408E+07  0.5423270E+04 -0.1737528E+03  0.3769183E+12              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2016000E+03  0.2401471E-01  0.1180877E+07  0.4797651E+04 -0.1738134E+03  0.3768751E+12              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2052000E+03  0.2263904E-01  0.1197091E+07  0.4172050E+04 -0.1737425E+03  0.3768223E+12              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2088000E+03  0.2130455E-01  0.1211051E+07  0.3546947E+04 -0.1735367E+03  0.3767780E+12              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2124000E+03  0.2001172E-01  0.1222761E+07  0.2922834E+04 -0.1731929E+03  0.3767416E+12              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.1876094E-01  0.1232223E+07  0.2300214E+04 -0.1727075E+03  0.3767127E+12              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2196000E+03  0.1755256E-01  0.1239445E+07  0.1679602E+04 -0.1720770E+03  0.3766910E+12              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2232000E+03  0.1638682E-01  0.1244435E+07  0.1061527E+04 -0.1712976E+03  0.3766761E+12              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2268000E+03  0.1526390E-01  0.1247202E+07  0.4465336E+03 -0.1703656E+03  0.3766679E+12              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2304000E+03  0.1418389E-01  0.1247760E+07 -0.1648223E+03 -0.1692766E+03  0.3766663E+12              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.1314682E-01  0.1246122E+07 -0.7719678E+03 -0.1680264E+03  0.3766711E+12              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2376000E+03  0.1215261E-01  0.1242303E+07 -0.1374314E+04 -0.1666103E+03  0.3766824E+12              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2412000E+03  0.1120115E-01  0.1236324E+07 -0.1971254E+04 -0.1650231E+03  0.3767003E+12              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2448000E+03  0.1029223E-01  0.1228203E+07 -0.2562162E+04 -0.1632593E+03  0.3767249E+12              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2484000E+03  0.9425553E-02  0.1217965E+07 -0.3145141E+04 -0.1606179E+03  0.3767564E+12              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.8600776E-02  0.1205643E+07 -0.3717753E+04 -0.1575001E+03  0.3767950E+12              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2556000E+03  0.7817468E-02  0.1191278E+07 -0.4278874E+04 -0.1542336E+03  0.3768410E+12              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2592000E+03  0.7075129E-02  0.1174911E+07 -0.4827956E+04 -0.1508120E+03  0.3768914E+12              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2628000E+03  0.6373191E-02  0.1156589E+07 -0.5364429E+04 -0.1472281E+03  0.3769310E+12              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2664000E+03  0.5711021E-02  0.1136356E+07 -0.5887691E+04 -0.1434731E+03  0.3769762E+12              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.5087916E-02  0.1114261E+07 -0.6397108E+04 -0.1395364E+03  0.3770275E+12              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2736000E+03  0.4503114E-02  0.1090357E+07 -0.6892003E+04 -0.1354051E+03  0.3770853E+12              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2772000E+03  0.3955786E-02  0.1064696E+07 -0.7371645E+04 -0.1310630E+03  0.3771503E+12              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2808000E+03  0.3445044E-02  0.1037334E+07 -0.7835240E+04 -0.1264897E+03  0.3772232E+12              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2844000E+03  0.2969941E-02  0.1008331E+07 -0.8281907E+04 -0.1216588E+03  0.3773048E+12              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.2529473E-02  0.9777500E+06 -0.8710657E+04 -0.1165357E+03  0.3773961E+12              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2916000E+03  0.2122582E-02  0.9456568E+06 -0.9120353E+04 -0.1110731E+03  0.3774984E+12              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2952000E+03  0.1748156E-02  0.9121225E+06 -0.9509654E+04 -0.1052053E+03  0.3775642E+12              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2988000E+03  0.1405039E-02  0.8772232E+06 -0.9876929E+04 -0.9883607E+02  0.3776350E+12              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3024000E+03  0.1092027E-02  0.8410415E+06 -0.1022010E+05 -0.9181726E+02  0.3777147E+12              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03  0.8078728E-03  0.8036683E+06 -0.1053640E+05 -0.8390222E+02  0.3778045E+12              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3096000E+03  0.5512872E-03  0.7652064E+06 -0.1082176E+05 -0.7463038E+02  0.3779062E+12              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3132000E+03  0.3209438E-03  0.7257760E+06 -0.1106942E+05 -0.6295695E+02  0.3780217E+12              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3168000E+03  0.1154826E-03  0.6855284E+06 -0.1126416E+05 -0.4523384E+02  0.3781065E+12              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3204000E+03 -0.6648129E-04  0.6446934E+06 -0.1127712E+05  0.3803588E+02  0.3781669E+12              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.2263512E-03  0.6043503E+06 -0.1110462E+05  0.5779267E+02  0.3782346E+12              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3276000E+03 -0.3655133E-03  0.5647551E+06 -0.1087731E+05  0.6849248E+02  0.3783105E+12              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3312000E+03 -0.4853284E-03  0.5260466E+06 -0.1061714E+05  0.7604734E+02  0.3783958E+12              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3348000E+03 -0.5871264E-03  0.4883228E+06 -0.1033292E+05  0.8185408E+02  0.3784919E+12              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3384000E+03 -0.6722036E-03  0.4516589E+06 -0.1002988E+05  0.8649957E+02  0.3785434E+12              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03 -0.7418177E-03  0.4161154E+06 -0.9711653E+04  0.9029339E+02  0.3785596E+12              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3456000E+03 -0.7971860E-03  0.3817413E+06 -0.9380966E+04  0.9342138E+02  0.3785780E+12              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3492000E+03 -0.8394861E-03  0.3485773E+06 -0.9039999E+04  0.9600498E+02  0.3785993E+12              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3528000E+03 -0.8698538E-03  0.3166569E+06 -0.8690559E+04  0.9812839E+02  0.3786240E+12              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3564000E+03 -0.8893826E-03  0.2860078E+06 -0.8334193E+04  0.9985268E+02  0.3786528E+12              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.8991224E-03  0.2566522E+06 -0.7972255E+04  0.1012237E+03  0.3786870E+12              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3636000E+03 -0.9000786E-03  0.2286081E+06 -0.7606386E+04  0.1020369E+03  0.3787150E+12              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3672000E+03 -0.8932116E-03  0.2018859E+06 -0.7238123E+04  0.1025539E+03  0.3787150E+12              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3708000E+03 -0.8794359E-03  0.1764925E+06 -0.6868488E+04  0.1027988E+03  0.3787150E+12              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3744000E+03 -0.8596204E-03  0.1524311E+06 -0.6498425E+04  0.1027917E+03  0.3787150E+12              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03 -0.8345886E-03  0.1297016E+06 -0.6128811E+04  0.1025493E+03  0.3787150E+12              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3816000E+03 -0.8051183E-03  0.1083010E+06 -0.5760468E+04  0.1020855E+03  0.3787150E+12              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3852000E+03 -0.7719418E-03  0.8822313E+05 -0.5394172E+04  0.1014126E+03  0.3787150E+12              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3888000E+03 -0.7357462E-03  0.6945946E+05 -0.5030655E+04  0.1005411E+03  0.3787150E+12              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3924000E+03 -0.6971736E-03  0.5199868E+05 -0.4670617E+04  0.9948003E+02  0.3787150E+12              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.6568216E-03  0.3582707E+05 -0.4314725E+04  0.9823750E+02  0.3787150E+12              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3996000E+03 -0.6152436E-03  0.2092856E+05 -0.3963621E+04  0.9682066E+02  0.3787150E+12              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4032000E+03 -0.5729494E-03  0.7284807E+04 -0.3617919E+04  0.9523585E+02  0.3787150E+12              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4068000E+03 -0.5304058E-03 -0.5124700E+04 -0.3278215E+04  0.9348877E+02  0.3787150E+12              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4104000E+03 -0.4880377E-03 -0.1632258E+05 -0.2945083E+04  0.9158450E+02  0.3787150E+12              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.4462281E-03 -0.2633351E+05 -0.2619081E+04  0.8952761E+02  0.3787150E+12              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4176000E+03 -0.4053197E-03 -0.3518410E+05 -0.2300751E+04  0.8732216E+02  0.3787150E+12              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4212000E+03 -0.3656153E-03 -0.4290295E+05 -0.1990622E+04  0.8497175E+02  0.3787150E+12              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4248000E+03 -0.3273791E-03 -0.4952048E+05 -0.1689210E+04  0.8247945E+02  0.3787150E+12              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4284000E+03 -0.2908376E-03 -0.5506900E+05 -0.1397021E+04  0.7984784E+02  0.3787150E+12              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.2561805E-03 -0.5958260E+05 -0.1114553E+04  0.7707886E+02  0.3787150E+12              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4356000E+03 -0.2235624E-03 -0.6309715E+05 -0.8422984E+03  0.7417376E+02  0.3787150E+12              Line 10(122) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4392000E+03 -0.1931036E-03 -0.6565030E+05 -0.5807465E+03  0.7113282E+02  0.3787150E+12              Line 10(123) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4428000E+03 -0.1648914E-03 -0.6728145E+05 -0.3303883E+03  0.6795510E+02  0.3787150E+12              Line 10(124) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4464000E+03 -0.1389816E-03 -0.6803180E+05 -0.9172083E+02  0.6463792E+02  0.3787150E+12              Line 10(125) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.1154000E-03 -0.6794432E+05  0.1347444E+03  0.6117609E+02  0.3787150E+12              Line 10(126) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4536000E+03 -0.9414345E-04 -0.6706388E+05  0.3484705E+03  0.5756064E+02  0.3787150E+12              Line 10(127) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4572000E+03 -0.7518191E-04 -0.6543734E+05  0.5488777E+03  0.5377668E+02  0.3787150E+12              Line 10(128) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4608000E+03 -0.5845970E-04 -0.6311375E+05  0.7353150E+03  0.4979958E+02  0.3787150E+12              Line 10(129) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4644000E+03 -0.4389730E-04 -0.6014464E+05  0.9070119E+03  0.4558763E+02  0.3787150E+12              Line 10(130) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.3139311E-04 -0.5658461E+05  0.1062990E+04  0.4106667E+02  0.3787150E+12              Line 10(131) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4716000E+03 -0.2082531E-04 -0.5249227E+05  0.1201877E+04  0.3609317E+02  0.3787150E+12              Line 10(132) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4752000E+03 -0.1205384E-04 -0.4793206E+05  0.1321464E+04  0.3034358E+02  0.3787150E+12              Line 10(133) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4788000E+03 -0.4922649E-05 -0.4297852E+05  0.1385775E+04  0.5385159E+01  0.3787150E+12              Line 10(134) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4824000E+03  0.7377698E-06 -0.3795512E+05  0.1394003E+04 -0.8142086E+00  0.3787150E+12              Line 10(135) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.5099327E-05 -0.3294220E+05  0.1382318E+04 -0.5677209E+01  0.3787150E+12              Line 10(136) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4896000E+03  0.8333571E-05 -0.2800281E+05  0.1322914E+04 -0.2732538E+02  0.3787150E+12              Line 10(137) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4932000E+03  0.1060953E-04 -0.2341750E+05  0.1219935E+04 -0.2988501E+02  0.3787150E+12              Line 10(138) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4968000E+03  0.1208412E-04 -0.1921946E+05  0.1109474E+04 -0.3148248E+02  0.3787150E+12              Line 10(139) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5004000E+03  0.1290100E-04 -0.1542940E+05  0.9943714E+03 -0.3246319E+02  0.3787150E+12              Line 10(140) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.1318987E-04 -0.1206004E+05  0.8765178E+03 -0.3301102E+02  0.3787150E+12              Line 10(141) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5076000E+03  0.1306604E-04 -0.9118485E+04  0.7572630E+03 -0.3324162E+02  0.3787150E+12              Line 10(142) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5112000E+03  0.1263016E-04 -0.6607721E+04  0.6376024E+03 -0.3323651E+02  0.3787150E+12              Line 10(143) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5148000E+03  0.1196816E-04 -0.4527692E+04  0.5182721E+03 -0.3305813E+02  0.3787150E+12              Line 10(144) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5184000E+03  0.1115121E-04 -0.2876089E+04  0.3998047E+03 -0.3275706E+02  0.3787150E+12              Line 10(145) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.1023585E-04 -0.1649011E+04  0.2825663E+03 -0.3237542E+02  0.3787150E+12              Line 10(146) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5256000E+03  0.9264048E-05 -0.8415170E+03  0.1667837E+03 -0.3194824E+02  0.3787150E+12              Line 10(147) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5292000E+03  0.8263453E-05 -0.4480703E+03  0.9090385E+02 -0.1020723E+02  0.3787150E+12              Line 10(148) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5328000E+03  0.7247525E-05 -0.1869085E+03  0.5627808E+02 -0.9029308E+01  0.3787150E+12              Line 10(149) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5364000E+03  0.6225201E-05 -0.4276622E+02  0.2594531E+02 -0.7822233E+01  0.3787150E+12              Line 10(150) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.5201413E-05  0.0000000E+00  0.0000000E+00 -0.6591826E+01  0.3787150E+12              Line 10(151) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 3
  0.2000000E+05  0.2407115E+00  0.2434976E+07  0.2000000E+05 -0.1521324E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.3000000E+05  0.1071796E+01  0.3538495E+07  0.3000000E+05 -0.6953728E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.3000000E+05  0.1178789E+00 -0.2790263E+07  0.3000000E+05  0.0000000E+00                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
