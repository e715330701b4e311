    3    2    0    0                                                                                    Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    2                                                                           Line 3 : Total number of axial thrusts for input M-EI section
  145            0.0000000E+00  0.5400000E+03                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) for input M-EI pile, Section 1
  0.0000000E+00  0.2400000E+06  0.0000000E+00                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  0.2500000E+01  0.2400000E+06  0.1041667E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  0.5000000E+01  0.2400000E+06  0.2083333E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  0.7500000E+01  0.2400000E+06  0.3125000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1000000E+02  0.2400000E+06  0.4166667E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1250000E+02  0.2400000E+06  0.5208333E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1500000E+02  0.2400000E+06  0.6250000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1750000E+02  0.2400000E+06  0.7291667E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  0.2000000E+02  0.2400000E+06  0.8333333E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  0.2250000E+02  0.2400000E+06  0.9375000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  0.2500000E+02  0.2400000E+06  0.1041667E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  0.2750000E+02  0.2400000E+06  0.1145833E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  0.3000000E+02  0.2400000E+06  0.1250000E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  0.3250000E+02  0.2400000E+06  0.1354167E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  0.3500000E+02  0.2400000E+06  0.1458333E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  0.3750000E+02  0.2400000E+06  0.1562500E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  0.4000000E+02  0.2400000E+06  0.1666667E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  0.4250000E+02  0.2400000E+06  0.1770833E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  0.4500000E+02  0.2400000E+06  0.1875000E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  0.4750000E+02  0.2400000E+06  0.1979167E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  0.5000000E+02  0.2400000E+06  0.2083333E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  0.5250000E+02  0.2400000E+06  0.2187500E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  0.5500000E+02  0.2400000E+06  0.2291667E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  0.5750000E+02  0.2400000E+06  0.2395833E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  0.6000000E+02  0.2400000E+06  0.2500000E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  0.6500000E+02  0.2393750E+06  0.2715405E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  0.7000000E+02  0.2387500E+06  0.2931937E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  0.7500000E+02  0.2381250E+06  0.3149606E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  0.8000000E+02  0.2375000E+06  0.3368421E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  0.8500000E+02  0.2368750E+06  0.3588391E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  0.9000000E+02  0.2362500E+06  0.3809524E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  0.9500000E+02  0.2356250E+06  0.4031830E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  0.1000000E+03  0.2350000E+06  0.4255319E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  0.1050000E+03  0.2343750E+06  0.4480000E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  0.1100000E+03  0.2337500E+06  0.4705882E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  0.1150000E+03  0.2331250E+06  0.4932976E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  0.1200000E+03  0.2325000E+06  0.5161290E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  0.1250000E+03  0.2318750E+06  0.5390836E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  0.1300000E+03  0.2312500E+06  0.5621622E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  0.1350000E+03  0.2306250E+06  0.5853659E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  0.1400000E+03  0.2300000E+06  0.6086957E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  0.1450000E+03  0.2293750E+06  0.6321526E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  0.1500000E+03  0.2287500E+06  0.6557377E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  0.1550000E+03  0.2281250E+06  0.6794521E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  0.1600000E+03  0.2275000E+06  0.7032967E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  0.1650000E+03  0.2268750E+06  0.7272727E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  0.1700000E+03  0.2262500E+06  0.7513812E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1750000E+03  0.2256250E+06  0.7756233E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1800000E+03  0.2250000E+06  0.8000000E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1862500E+03  0.2232639E+06  0.8342146E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1925000E+03  0.2215278E+06  0.8689655E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1987500E+03  0.2197917E+06  0.9042654E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  0.2050000E+03  0.2180556E+06  0.9401274E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  0.2112500E+03  0.2163194E+06  0.9765650E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  0.2175000E+03  0.2145833E+06  0.1013592E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  0.2237500E+03  0.2128472E+06  0.1051223E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  0.2300000E+03  0.2111111E+06  0.1089474E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  0.2362500E+03  0.2093750E+06  0.1128358E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  0.2425000E+03  0.2076389E+06  0.1167893E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  0.2487500E+03  0.2059028E+06  0.1208094E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  0.2550000E+03  0.2041667E+06  0.1248980E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  0.2612500E+03  0.2024306E+06  0.1290566E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  0.2675000E+03  0.2006944E+06  0.1332872E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  0.2737500E+03  0.1989583E+06  0.1375916E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  0.2800000E+03  0.1972222E+06  0.1419718E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  0.2862500E+03  0.1954861E+06  0.1464298E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  0.2925000E+03  0.1937500E+06  0.1509677E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  0.2987500E+03  0.1920139E+06  0.1555877E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  0.3050000E+03  0.1902778E+06  0.1602920E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  0.3112500E+03  0.1885417E+06  0.1650829E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  0.3175000E+03  0.1868056E+06  0.1699628E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  0.3237500E+03  0.1850694E+06  0.1749343E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  0.3300000E+03  0.1833333E+06  0.1800000E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  0.3350000E+03  0.1803819E+06  0.1857170E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  0.3400000E+03  0.1774306E+06  0.1916243E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  0.3450000E+03  0.1744792E+06  0.1977313E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  0.3500000E+03  0.1715278E+06  0.2040486E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  0.3550000E+03  0.1685764E+06  0.2105870E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  0.3600000E+03  0.1656250E+06  0.2173585E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  0.3650000E+03  0.1626736E+06  0.2243757E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  0.3700000E+03  0.1597222E+06  0.2316522E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  0.3750000E+03  0.1567708E+06  0.2392027E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  0.3800000E+03  0.1538194E+06  0.2470429E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  0.3850000E+03  0.1508681E+06  0.2551899E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  0.3900000E+03  0.1479167E+06  0.2636620E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  0.3950000E+03  0.1449653E+06  0.2724790E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  0.4000000E+03  0.1420139E+06  0.2816626E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  0.4050000E+03  0.1390625E+06  0.2912360E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  0.4100000E+03  0.1361111E+06  0.3012245E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  0.4150000E+03  0.1331597E+06  0.3116558E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  0.4200000E+03  0.1302083E+06  0.3225600E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  0.4250000E+03  0.1272569E+06  0.3339700E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  0.4300000E+03  0.1243056E+06  0.3459218E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  0.4350000E+03  0.1213542E+06  0.3584549E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  0.4400000E+03  0.1184028E+06  0.3716129E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  0.4450000E+03  0.1154514E+06  0.3854436E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  0.4500000E+03  0.1125000E+06  0.4000000E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  0.4529167E+03  0.1102199E+06  0.4109209E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  0.4558333E+03  0.1079398E+06  0.4223032E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  0.4587500E+03  0.1056597E+06  0.4341768E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  0.4616667E+03  0.1033796E+06  0.4465741E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  0.4645833E+03  0.1010995E+06  0.4595306E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  0.4675000E+03  0.9881944E+05  0.4730850E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  0.4704167E+03  0.9653935E+05  0.4872797E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  0.4733333E+03  0.9425926E+05  0.5021611E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  0.4762500E+03  0.9197917E+05  0.5177803E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  0.4791667E+03  0.8969907E+05  0.5341935E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  0.4820833E+03  0.8741898E+05  0.5514630E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  0.4850000E+03  0.8513889E+05  0.5696574E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  0.4879167E+03  0.8285880E+05  0.5888532E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  0.4908333E+03  0.8057870E+05  0.6091353E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  0.4937500E+03  0.7829861E+05  0.6305987E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  0.4966667E+03  0.7601852E+05  0.6533496E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  0.4995833E+03  0.7373843E+05  0.6775075E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  0.5025000E+03  0.7145833E+05  0.7032070E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  0.5054167E+03  0.6917824E+05  0.7306006E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  0.5083333E+03  0.6689815E+05  0.7598616E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  0.5112500E+03  0.6461806E+05  0.7911875E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  0.5141667E+03  0.6233796E+05  0.8248051E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  0.5170833E+03  0.6005787E+05  0.8609751E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  0.5200000E+03  0.5777778E+05  0.9000000E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  0.5208333E+03  0.5649537E+05  0.9219044E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  0.5216667E+03  0.5521296E+05  0.9448264E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  0.5225000E+03  0.5393056E+05  0.9688385E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  0.5233333E+03  0.5264815E+05  0.9940204E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  0.5241667E+03  0.5136574E+05  0.1020460E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  0.5250000E+03  0.5008333E+05  0.1048253E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  0.5258333E+03  0.4880093E+05  0.1077507E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  0.5266667E+03  0.4751852E+05  0.1108340E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=129
  0.5275000E+03  0.4623611E+05  0.1140883E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=130
  0.5283333E+03  0.4495370E+05  0.1175283E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=131
  0.5291667E+03  0.4367130E+05  0.1211704E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=132
  0.5300000E+03  0.4238889E+05  0.1250328E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=133
  0.5308333E+03  0.4110648E+05  0.1291362E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=134
  0.5316667E+03  0.3982407E+05  0.1335038E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=135
  0.5325000E+03  0.3854167E+05  0.1381622E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=136
  0.5333333E+03  0.3725926E+05  0.1431412E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=137
  0.5341667E+03  0.3597685E+05  0.1484751E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=138
  0.5350000E+03  0.3469444E+05  0.1542034E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=139
  0.5358333E+03  0.3341204E+05  0.1603713E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=140
  0.5366667E+03  0.3212963E+05  0.1670317E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=141
  0.5375000E+03  0.3084722E+05  0.1742458E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=142
  0.5383333E+03  0.2956481E+05  0.1820858E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=143
  0.5391667E+03  0.2828241E+05  0.1906368E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=144
  0.5400000E+03  0.2700000E+05  0.2000000E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=145
  145            0.1000000E+04  0.5800000E+03                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) for input M-EI pile, Section 1
  0.0000000E+00  0.2800000E+06  0.0000000E+00                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=1
  0.2916667E+01  0.2800000E+06  0.1041667E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=2
  0.5833333E+01  0.2800000E+06  0.2083333E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=3
  0.8750000E+01  0.2800000E+06  0.3125000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=4
  0.1166667E+02  0.2800000E+06  0.4166667E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=5
  0.1458333E+02  0.2800000E+06  0.5208333E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=6
  0.1750000E+02  0.2800000E+06  0.6250000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=7
  0.2041667E+02  0.2800000E+06  0.7291667E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=8
  0.2333333E+02  0.2800000E+06  0.8333333E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=9
  0.2625000E+02  0.2800000E+06  0.9375000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=10
  0.2916667E+02  0.2800000E+06  0.1041667E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=11
  0.3208333E+02  0.2800000E+06  0.1145833E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=12
  0.3500000E+02  0.2800000E+06  0.1250000E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=13
  0.3791667E+02  0.2800000E+06  0.1354167E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=14
  0.4083333E+02  0.2800000E+06  0.1458333E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=15
  0.4375000E+02  0.2800000E+06  0.1562500E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=16
  0.4666667E+02  0.2800000E+06  0.1666667E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=17
  0.4958333E+02  0.2800000E+06  0.1770833E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=18
  0.5250000E+02  0.2800000E+06  0.1875000E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=19
  0.5541667E+02  0.2800000E+06  0.1979167E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=20
  0.5833333E+02  0.2800000E+06  0.2083333E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=21
  0.6125000E+02  0.2800000E+06  0.2187500E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=22
  0.6416667E+02  0.2800000E+06  0.2291667E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=23
  0.6708333E+02  0.2800000E+06  0.2395833E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=24
  0.7000000E+02  0.2800000E+06  0.2500000E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=25
  0.7583333E+02  0.2792708E+06  0.2715405E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=26
  0.8166667E+02  0.2785417E+06  0.2931937E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=27
  0.8750000E+02  0.2778125E+06  0.3149606E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=28
  0.9333333E+02  0.2770833E+06  0.3368421E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=29
  0.9916667E+02  0.2763542E+06  0.3588391E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=30
  0.1050000E+03  0.2756250E+06  0.3809524E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=31
  0.1108333E+03  0.2748958E+06  0.4031830E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=32
  0.1166667E+03  0.2741667E+06  0.4255319E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=33
  0.1225000E+03  0.2734375E+06  0.4480000E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=34
  0.1283333E+03  0.2727083E+06  0.4705882E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=35
  0.1341667E+03  0.2719792E+06  0.4932976E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=36
  0.1400000E+03  0.2712500E+06  0.5161290E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=37
  0.1458333E+03  0.2705208E+06  0.5390836E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=38
  0.1516667E+03  0.2697917E+06  0.5621622E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=39
  0.1575000E+03  0.2690625E+06  0.5853659E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=40
  0.1633333E+03  0.2683333E+06  0.6086957E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=41
  0.1691667E+03  0.2676042E+06  0.6321526E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=42
  0.1750000E+03  0.2668750E+06  0.6557377E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=43
  0.1808333E+03  0.2661458E+06  0.6794521E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=44
  0.1866667E+03  0.2654167E+06  0.7032967E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=45
  0.1925000E+03  0.2646875E+06  0.7272727E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=46
  0.1983333E+03  0.2639583E+06  0.7513812E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=47
  0.2041667E+03  0.2632292E+06  0.7756233E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=48
  0.2100000E+03  0.2625000E+06  0.8000000E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=49
  0.2166667E+03  0.2601273E+06  0.8329255E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=50
  0.2233333E+03  0.2577546E+06  0.8664571E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=51
  0.2300000E+03  0.2553819E+06  0.9006118E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=52
  0.2366667E+03  0.2530093E+06  0.9354071E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=53
  0.2433333E+03  0.2506366E+06  0.9708612E-03                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=54
  0.2500000E+03  0.2482639E+06  0.1006993E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=55
  0.2566667E+03  0.2458912E+06  0.1043822E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=56
  0.2633333E+03  0.2435185E+06  0.1081369E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=57
  0.2700000E+03  0.2411458E+06  0.1119654E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=58
  0.2766667E+03  0.2387731E+06  0.1158701E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=59
  0.2833333E+03  0.2364005E+06  0.1198531E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=60
  0.2900000E+03  0.2340278E+06  0.1239169E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=61
  0.2966667E+03  0.2316551E+06  0.1280640E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=62
  0.3033333E+03  0.2292824E+06  0.1322968E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=63
  0.3100000E+03  0.2269097E+06  0.1366182E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=64
  0.3166667E+03  0.2245370E+06  0.1410309E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=65
  0.3233333E+03  0.2221644E+06  0.1455379E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=66
  0.3300000E+03  0.2197917E+06  0.1501422E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=67
  0.3366667E+03  0.2174190E+06  0.1548470E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=68
  0.3433333E+03  0.2150463E+06  0.1596555E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=69
  0.3500000E+03  0.2126736E+06  0.1645714E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=70
  0.3566667E+03  0.2103009E+06  0.1695982E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=71
  0.3633333E+03  0.2079282E+06  0.1747398E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=72
  0.3700000E+03  0.2055556E+06  0.1800000E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=73
  0.3750000E+03  0.2020949E+06  0.1855564E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=74
  0.3800000E+03  0.1986343E+06  0.1913064E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=75
  0.3850000E+03  0.1951736E+06  0.1972603E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=76
  0.3900000E+03  0.1917130E+06  0.2034291E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=77
  0.3950000E+03  0.1882523E+06  0.2098248E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=78
  0.4000000E+03  0.1847917E+06  0.2164600E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=79
  0.4050000E+03  0.1813310E+06  0.2233484E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=80
  0.4100000E+03  0.1778704E+06  0.2305049E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=81
  0.4150000E+03  0.1744097E+06  0.2379455E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=82
  0.4200000E+03  0.1709491E+06  0.2456872E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=83
  0.4250000E+03  0.1674884E+06  0.2537489E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=84
  0.4300000E+03  0.1640278E+06  0.2621507E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=85
  0.4350000E+03  0.1605671E+06  0.2709147E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=86
  0.4400000E+03  0.1571065E+06  0.2800648E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=87
  0.4450000E+03  0.1536458E+06  0.2896271E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=88
  0.4500000E+03  0.1501852E+06  0.2996301E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=89
  0.4550000E+03  0.1467245E+06  0.3101049E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=90
  0.4600000E+03  0.1432639E+06  0.3210858E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=91
  0.4650000E+03  0.1398032E+06  0.3326103E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=92
  0.4700000E+03  0.1363426E+06  0.3447199E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=93
  0.4750000E+03  0.1328819E+06  0.3574602E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=94
  0.4800000E+03  0.1294213E+06  0.3708818E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=95
  0.4850000E+03  0.1259606E+06  0.3850409E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=96
  0.4900000E+03  0.1225000E+06  0.4000000E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=97
  0.4929167E+03  0.1199884E+06  0.4108035E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=98
  0.4958333E+03  0.1174769E+06  0.4220690E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=99
  0.4987500E+03  0.1149653E+06  0.4338266E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=100
  0.5016667E+03  0.1124537E+06  0.4461095E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=101
  0.5045833E+03  0.1099421E+06  0.4589536E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=102
  0.5075000E+03  0.1074306E+06  0.4723982E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=103
  0.5104167E+03  0.1049190E+06  0.4864865E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=104
  0.5133333E+03  0.1024074E+06  0.5012658E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=105
  0.5162500E+03  0.9989583E+05  0.5167883E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=106
  0.5191667E+03  0.9738426E+05  0.5331115E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=107
  0.5220833E+03  0.9487269E+05  0.5502989E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=108
  0.5250000E+03  0.9236111E+05  0.5684211E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=109
  0.5279167E+03  0.8984954E+05  0.5875564E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=110
  0.5308333E+03  0.8733796E+05  0.6077922E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=111
  0.5337500E+03  0.8482639E+05  0.6292264E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=112
  0.5366667E+03  0.8231481E+05  0.6519685E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=113
  0.5395833E+03  0.7980324E+05  0.6761421E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=114
  0.5425000E+03  0.7729167E+05  0.7018868E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=115
  0.5454167E+03  0.7478009E+05  0.7293608E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=116
  0.5483333E+03  0.7226852E+05  0.7587444E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=117
  0.5512500E+03  0.6975694E+05  0.7902439E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=118
  0.5541667E+03  0.6724537E+05  0.8240964E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=119
  0.5570833E+03  0.6473380E+05  0.8605757E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=120
  0.5600000E+03  0.6222222E+05  0.9000000E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=121
  0.5608333E+03  0.6083796E+05  0.9218477E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=122
  0.5616667E+03  0.5945370E+05  0.9447127E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=123
  0.5625000E+03  0.5806944E+05  0.9686678E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=124
  0.5633333E+03  0.5668519E+05  0.9937929E-02                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=125
  0.5641667E+03  0.5530093E+05  0.1020176E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=126
  0.5650000E+03  0.5391667E+05  0.1047913E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=127
  0.5658333E+03  0.5253241E+05  0.1077113E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=128
  0.5666667E+03  0.5114815E+05  0.1107893E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=129
  0.5675000E+03  0.4976389E+05  0.1140385E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=130
  0.5683333E+03  0.4837963E+05  0.1174737E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=131
  0.5691667E+03  0.4699537E+05  0.1211112E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=132
  0.5700000E+03  0.4561111E+05  0.1249695E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=133
  0.5708333E+03  0.4422685E+05  0.1290694E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=134
  0.5716667E+03  0.4284259E+05  0.1334342E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=135
  0.5725000E+03  0.4145833E+05  0.1380905E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=136
  0.5733333E+03  0.4007407E+05  0.1430684E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=137
  0.5741667E+03  0.3868981E+05  0.1484025E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=138
  0.5750000E+03  0.3730556E+05  0.1541325E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=139
  0.5758333E+03  0.3592130E+05  0.1603042E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=140
  0.5766667E+03  0.3453704E+05  0.1669705E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=141
  0.5775000E+03  0.3315278E+05  0.1741935E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=142
  0.5783333E+03  0.3176852E+05  0.1820461E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=143
  0.5791667E+03  0.3038426E+05  0.1906140E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=144
  0.5800000E+03  0.2900000E+05  0.2000000E-01                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=145
    0                                                                                                   Line 6 : number of output p-y curves
    2  101    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.7072219E-01 -0.3803452E+03  0.1719731E-09  0.9230385E+01  0.1983915E+06              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.7068385E-01 -0.3801223E+03  0.1910822E+01  0.9877834E+01  0.1983915E+06              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.7056886E-01 -0.3794276E+03  0.3946574E+01  0.1047968E+02  0.1990223E+06              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.7037762E-01 -0.3782374E+03  0.6098185E+01  0.1103644E+02  0.1998326E+06              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.7011067E-01 -0.3765301E+03  0.8356828E+01  0.1154999E+02  0.2010156E+06              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.6976879E-01 -0.3742858E+03  0.1071423E+02  0.1202401E+02  0.2025781E+06              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.6935301E-01 -0.3714867E+03  0.1316306E+02  0.1246432E+02  0.2045059E+06              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.6886456E-01 -0.3681164E+03  0.1569744E+02  0.1287948E+02  0.2062119E+06              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.6830471E-01 -0.3641595E+03  0.1831354E+02  0.1328148E+02  0.2076266E+06              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.6767471E-01 -0.3596011E+03  0.2101032E+02  0.1368635E+02  0.2092392E+06              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.6697596E-01 -0.3544266E+03  0.2379037E+02  0.1411416E+02  0.2110824E+06              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.6621004E-01 -0.3486203E+03  0.2666065E+02  0.1458867E+02  0.2131530E+06              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.6537871E-01 -0.3421651E+03  0.2963314E+02  0.1513617E+02  0.2154518E+06              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.6448385E-01 -0.3350409E+03  0.3272510E+02  0.1578350E+02  0.2179843E+06              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.6352751E-01 -0.3272238E+03  0.3595899E+02  0.1655543E+02  0.2207619E+06              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.6251188E-01 -0.3186853E+03  0.3936175E+02  0.1747210E+02  0.2238028E+06              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.6143929E-01 -0.3093909E+03  0.4296367E+02  0.1854717E+02  0.2271203E+06              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.6031221E-01 -0.2993002E+03  0.4679712E+02  0.1978730E+02  0.2306994E+06              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.5913324E-01 -0.2883660E+03  0.5089513E+02  0.2119280E+02  0.2345948E+06              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.5790510E-01 -0.2765350E+03  0.5529032E+02  0.2275913E+02  0.2388185E+06              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.5663064E-01 -0.2637473E+03  0.6001410E+02  0.2447862E+02  0.2433663E+06              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.5531284E-01 -0.2499371E+03  0.6490384E+02  0.2441877E+02  0.2482855E+06              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.5395476E-01 -0.2351099E+03  0.6977407E+02  0.2428354E+02  0.2535474E+06              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.5255960E-01 -0.2192742E+03  0.7460921E+02  0.2406788E+02  0.2591769E+06              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.5113059E-01 -0.2024420E+03  0.7939241E+02  0.2376416E+02  0.2634400E+06              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.4967085E-01 -0.1846285E+03  0.8410502E+02  0.2336186E+02  0.2656658E+06              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.4818330E-01 -0.1658527E+03  0.8872582E+02  0.2284618E+02  0.2680116E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.4667101E-01 -0.1461383E+03  0.9322985E+02  0.2219408E+02  0.2704812E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.4513710E-01 -0.1255146E+03  0.9758193E+02  0.2132678E+02  0.2730517E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.4358481E-01 -0.1040194E+03  0.1016988E+03  0.1984194E+02  0.2757416E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.4201742E-01 -0.8171539E+02  0.1054916E+03  0.1808652E+02  0.2785351E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01  0.4043830E-01 -0.5867621E+02  0.1088859E+03  0.1585630E+02  0.2800000E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01  0.3885080E-01 -0.3499439E+02  0.1117291E+03  0.1257512E+02  0.2800000E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.3725830E-01 -0.1080458E+02  0.1124954E+03 -0.4911718E+01  0.2800000E+06              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01  0.3566426E-01  0.1319032E+02  0.1106685E+03 -0.1335750E+02  0.2800000E+06              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01  0.3407210E-01  0.3664903E+02  0.1076386E+03 -0.1694145E+02  0.2800000E+06              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.3248517E-01  0.5942484E+02  0.1039767E+03 -0.1967769E+02  0.2800000E+06              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01  0.3090674E-01  0.8140506E+02  0.9980362E+02 -0.2205295E+02  0.2785721E+06              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01  0.2933999E-01  0.1024915E+03  0.9517346E+02 -0.2424868E+02  0.2759280E+06              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01  0.2778810E-01  0.1225931E+03  0.9011305E+02 -0.2635537E+02  0.2734253E+06              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01  0.2625415E-01  0.1416225E+03  0.8434897E+02 -0.3128550E+02  0.2710408E+06              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01  0.2474109E-01  0.1593797E+03  0.7785418E+02 -0.3366231E+02  0.2688213E+06              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01  0.2325176E-01  0.1757666E+03  0.7136764E+02 -0.3120310E+02  0.2667762E+06              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01  0.2178877E-01  0.1908790E+03  0.6540987E+02 -0.2837462E+02  0.2648853E+06              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.2035461E-01  0.2048277E+03  0.6006496E+02 -0.2507450E+02  0.2631443E+06              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.1895159E-01  0.2177422E+03  0.5544776E+02 -0.2109750E+02  0.2597320E+06              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.1758210E-01  0.2297793E+03  0.5174980E+02 -0.1588212E+02  0.2554579E+06              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01  0.1624859E-01  0.2411451E+03  0.5056958E+02  0.4079999E+01  0.2513964E+06              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.1495344E-01  0.2526358E+03  0.5233075E+02  0.1353161E+02  0.2473057E+06              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01  0.1369916E-01  0.2646269E+03  0.5509795E+02  0.1414048E+02  0.2430454E+06              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02  0.1248843E-01  0.2771400E+03  0.5738656E+02  0.8745531E+01  0.2385996E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02  0.1132417E-01  0.2899565E+03  0.5660968E+02 -0.1651432E+02  0.2340430E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02  0.1020946E-01  0.3020628E+03  0.5259149E+02 -0.2366753E+02  0.2297230E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02  0.9147340E-02  0.3131699E+03  0.4725434E+02 -0.2970401E+02  0.2257629E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02  0.8140711E-02  0.3230333E+03  0.4075306E+02 -0.3530882E+02  0.2222682E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02  0.7192216E-02  0.3314262E+03  0.3315270E+02 -0.4069477E+02  0.2192719E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02  0.6304180E-02  0.3381309E+03  0.2448752E+02 -0.4595696E+02  0.2168855E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02  0.5478506E-02  0.3429350E+03  0.1477731E+02 -0.5114522E+02  0.2151843E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02  0.4716579E-02  0.3456295E+03  0.4034029E+01 -0.5628755E+02  0.2142130E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02  0.4019191E-02  0.3460079E+03 -0.7734715E+01 -0.6139989E+02  0.2140773E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02  0.3386454E-02  0.3438657E+03 -0.2052378E+02 -0.6649071E+02  0.2148518E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02  0.2817736E-02  0.3389998E+03 -0.3350485E+02 -0.6332000E+02  0.2165723E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02  0.2311631E-02  0.3315386E+03 -0.4583764E+02 -0.6000795E+02  0.2192313E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02  0.1866016E-02  0.3216165E+03 -0.5749395E+02 -0.5655509E+02  0.2227616E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02  0.1478152E-02  0.3093745E+03 -0.6844536E+02 -0.5295906E+02  0.2271263E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02  0.1144773E-02  0.2949596E+03 -0.7866256E+02 -0.4921294E+02  0.2322483E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02  0.8621948E-03  0.2785254E+03 -0.8811408E+02 -0.4530226E+02  0.2380958E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02  0.6264088E-03  0.2602323E+03 -0.9676424E+02 -0.4119930E+02  0.2446017E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02  0.4331789E-03  0.2402487E+03 -0.1045693E+03 -0.3685139E+02  0.2517129E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02  0.2781272E-03  0.2187529E+03 -0.1114697E+03 -0.3215253E+02  0.2593650E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02  0.1568122E-03  0.1959372E+03 -0.1194479E+03 -0.4762936E+02  0.2642522E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02  0.6515629E-04  0.1711867E+03 -0.1298800E+03 -0.5669145E+02  0.2673457E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.8868198E-06  0.1441429E+03 -0.1341684E+03  0.1380697E+02  0.2707258E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.4563267E-04  0.1176301E+03 -0.1276484E+03  0.5139359E+02  0.2740411E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.7320881E-04  0.9315591E+02 -0.1164323E+03  0.6076693E+02  0.2771042E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.8733790E-04  0.7109891E+02 -0.1038463E+03  0.6509285E+02  0.2798533E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02 -0.9130468E-04  0.5163547E+02 -0.9066501E+02  0.6672031E+02  0.2800000E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.8789496E-04  0.3483346E+02 -0.7734001E+02  0.6652970E+02  0.2800000E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.7950903E-04  0.2068767E+02 -0.6418965E+02  0.6497394E+02  0.2800000E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.6816772E-04  0.9137877E+01 -0.5145961E+02  0.6232643E+02  0.2800000E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.5552100E-04  0.7983676E-01 -0.3935003E+02  0.5876937E+02  0.2800000E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.4286287E-04 -0.6627440E+01 -0.2802991E+02  0.5443186E+02  0.2800000E+06              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02 -0.3115153E-04 -0.1115650E+02 -0.1764600E+02  0.4940722E+02  0.2800000E+06              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.2103396E-04 -0.1370767E+02 -0.8329488E+01  0.4375789E+02  0.2800000E+06              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.1287464E-04 -0.1450657E+02 -0.2030898E+00  0.3750609E+02  0.2800000E+06              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02 -0.6787679E-05 -0.1380315E+02  0.6606297E+01  0.3058778E+02  0.2800000E+06              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02 -0.2672600E-05 -0.1187425E+02  0.1192888E+02  0.2263805E+02  0.2800000E+06              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02 -0.2538421E-06 -0.9038132E+01  0.1524168E+02  0.1048994E+02  0.2800000E+06              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.8737540E-06 -0.5781125E+01  0.1470597E+02 -0.1584707E+02  0.2800000E+06              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.1175475E-05 -0.3157175E+01  0.1135447E+02 -0.1766787E+02  0.2800000E+06              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.1026171E-05 -0.1239488E+01  0.7883252E+01 -0.1704435E+02  0.2800000E+06              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02  0.6997978E-06 -0.3398028E-02  0.4664593E+01 -0.1514224E+02  0.2800000E+06              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02  0.3729388E-06  0.6270028E+00  0.1911142E+01 -0.1239227E+02  0.2800000E+06              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02  0.1356517E-06  0.7616230E+00 -0.2215945E+00 -0.8935094E+01  0.2800000E+06              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02  0.7167904E-08  0.5387308E+00 -0.1139837E+01 -0.2473306E+00  0.2800000E+06              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02 -0.4435439E-07  0.3058683E+00 -0.1009765E+01  0.1548050E+01  0.2800000E+06              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02 -0.5218121E-07  0.1348841E+00 -0.6707522E+00  0.1842079E+01  0.2800000E+06              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02 -0.4073888E-07  0.3756378E-01 -0.3410880E+00  0.1454563E+01  0.2800000E+06              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02 -0.2393029E-07 -0.1579368E-02 -0.1092176E+00  0.8641410E+00  0.2800000E+06              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02 -0.7347325E-08 -0.6156653E-02  0.4029135E-02  0.2683265E+00  0.2800000E+06              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02  0.8356116E-08  0.0000000E+00  0.0000000E+00 -0.3086178E+00  0.2800000E+06              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.7980720E-01 -0.5221911E+03  0.1000000E+03  0.2535880E+01  0.9482380E+05              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.7969706E-01 -0.5020302E+03  0.9982120E+02 -0.4323845E+01  0.9482380E+05              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.7937514E-01 -0.4818306E+03  0.9879157E+02 -0.5972525E+01  0.1281076E+06              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.7890278E-01 -0.4617193E+03  0.9746600E+02 -0.7283167E+01  0.1420331E+06              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.7830039E-01 -0.4417694E+03  0.9589333E+02 -0.8443482E+01  0.1558448E+06              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.7758462E-01 -0.4220438E+03  0.9409837E+02 -0.9506180E+01  0.1694991E+06              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.7676924E-01 -0.4025989E+03  0.9209880E+02 -0.1048953E+02  0.1829591E+06              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.7586585E-01 -0.3834855E+03  0.8991003E+02 -0.1139813E+02  0.1961939E+06              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.7488427E-01 -0.3647499E+03  0.8754729E+02 -0.1222929E+02  0.2074106E+06              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.7383234E-01 -0.3464331E+03  0.8502692E+02 -0.1297436E+02  0.2139237E+06              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.7271564E-01 -0.3285705E+03  0.8236770E+02 -0.1361791E+02  0.2202867E+06              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.7153928E-01 -0.3111930E+03  0.7959202E+02 -0.1413888E+02  0.2264726E+06              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.7030796E-01 -0.2943260E+03  0.7672730E+02 -0.1450827E+02  0.2324692E+06              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.6902599E-01 -0.2779888E+03  0.7380800E+02 -0.1468472E+02  0.2382885E+06              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.6769735E-01 -0.2621922E+03  0.7087898E+02 -0.1460547E+02  0.2439118E+06              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.6632572E-01 -0.2469369E+03  0.6800188E+02 -0.1416559E+02  0.2493315E+06              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.6491447E-01 -0.2322086E+03  0.6526935E+02 -0.1315966E+02  0.2545748E+06              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.6346674E-01 -0.2179702E+03  0.6284936E+02 -0.1104031E+02  0.2596475E+06              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.6198543E-01 -0.2041398E+03  0.6210940E+02  0.3640720E+01  0.2632322E+06              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.6047310E-01 -0.1901328E+03  0.6373488E+02  0.1261415E+02  0.2649773E+06              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.5893206E-01 -0.1755925E+03  0.6666533E+02  0.1669031E+02  0.2667983E+06              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.5736470E-01 -0.1603583E+03  0.6997164E+02  0.1637283E+02  0.2686979E+06              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.5577347E-01 -0.1444452E+03  0.7320788E+02  0.1598952E+02  0.2706885E+06              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.5416089E-01 -0.1278713E+03  0.7636045E+02  0.1553623E+02  0.2727633E+06              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.5252956E-01 -0.1106572E+03  0.7941448E+02  0.1500406E+02  0.2749165E+06              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.5088213E-01 -0.9282675E+02  0.8235243E+02  0.1437542E+02  0.2771427E+06              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.4922130E-01 -0.7440792E+02  0.8515160E+02  0.1361624E+02  0.2794380E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.4754983E-01 -0.5543380E+02  0.8777913E+02  0.1265908E+02  0.2800000E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.4587043E-01 -0.3594540E+02  0.9017870E+02  0.1133668E+02  0.2800000E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.4418590E-01 -0.1599839E+02  0.9222219E+02  0.9098213E+01  0.2800000E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.4249908E-01  0.4314830E+01  0.9335680E+02  0.2247870E+01  0.2800000E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01  0.4081288E-01  0.2471735E+02  0.9265145E+02 -0.9301406E+01  0.2800000E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01  0.3913020E-01  0.4474428E+02  0.9051902E+02 -0.1202289E+02  0.2800000E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.3745393E-01  0.6428391E+02  0.8790110E+02 -0.1415629E+02  0.2800000E+06              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01  0.3578683E-01  0.8324810E+02  0.8487763E+02 -0.1607843E+02  0.2783336E+06              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01  0.3413170E-01  0.1015572E+03  0.8147737E+02 -0.1792417E+02  0.2760448E+06              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.3249128E-01  0.1191346E+03  0.7770922E+02 -0.1975736E+02  0.2738490E+06              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01  0.3086827E-01  0.1359043E+03  0.7357231E+02 -0.2161167E+02  0.2717551E+06              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01  0.2926526E-01  0.1517895E+03  0.6906060E+02 -0.2350550E+02  0.2697757E+06              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01  0.2768476E-01  0.1667121E+03  0.6416518E+02 -0.2544869E+02  0.2679043E+06              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01  0.2612914E-01  0.1805917E+03  0.5859949E+02 -0.3020822E+02  0.2661751E+06              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01  0.2460067E-01  0.1932359E+03  0.5237974E+02 -0.3198927E+02  0.2645929E+06              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01  0.2310141E-01  0.2045714E+03  0.4628434E+02 -0.2896466E+02  0.2631771E+06              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01  0.2163324E-01  0.2147171E+03  0.4085518E+02 -0.2532697E+02  0.2608016E+06              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.2019800E-01  0.2238168E+03  0.3625796E+02 -0.2064525E+02  0.2575763E+06              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.1879752E-01  0.2320560E+03  0.3289043E+02 -0.1303009E+02  0.2546309E+06              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.1743350E-01  0.2397375E+03  0.3306742E+02  0.1480000E+02  0.2518944E+06              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01  0.1610754E-01  0.2479729E+03  0.3648414E+02  0.1936722E+02  0.2489671E+06              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.1482142E-01  0.2569432E+03  0.4054025E+02  0.2119385E+02  0.2457894E+06              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01  0.1357712E-01  0.2667195E+03  0.4478706E+02  0.2127426E+02  0.2422928E+06              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02  0.1237686E-01  0.2773026E+03  0.4884200E+02  0.1927515E+02  0.2385398E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02  0.1122309E-01  0.2886103E+03  0.5194718E+02  0.1177669E+02  0.2345094E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02  0.1011855E-01  0.3003398E+03  0.5116730E+02 -0.1957554E+02  0.2303287E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02  0.9066165E-02  0.3112341E+03  0.4645732E+02 -0.2752422E+02  0.2264590E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02  0.8068757E-02  0.3209725E+03  0.4031154E+02 -0.3393353E+02  0.2229875E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02  0.7128926E-02  0.3292960E+03  0.3294200E+02 -0.3976192E+02  0.2200353E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02  0.6248958E-02  0.3359691E+03  0.2443595E+02 -0.4529862E+02  0.2176604E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02  0.5430731E-02  0.3407686E+03  0.1483914E+02 -0.5066939E+02  0.2159420E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02  0.4675626E-02  0.3434781E+03  0.4178344E+01 -0.5593861E+02  0.2149932E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02  0.3984427E-02  0.3438862E+03 -0.7529697E+01 -0.6114180E+02  0.2148440E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02  0.3357253E-02  0.3417846E+03 -0.2027378E+02 -0.6629901E+02  0.2155846E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02  0.2793494E-02  0.3369676E+03 -0.3321746E+02 -0.6313787E+02  0.2173087E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02  0.2291760E-02  0.3295631E+03 -0.4551481E+02 -0.5983555E+02  0.2199427E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02  0.1849963E-02  0.3197052E+03 -0.5713761E+02 -0.5639252E+02  0.2234370E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02  0.1465400E-02  0.3075344E+03 -0.6805751E+02 -0.5280646E+02  0.2277695E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02  0.1134845E-02  0.2931974E+03 -0.7824520E+02 -0.4907047E+02  0.2328703E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02  0.8546527E-03  0.2768471E+03 -0.8766926E+02 -0.4517006E+02  0.2387068E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02  0.6208512E-03  0.2586436E+03 -0.9629402E+02 -0.4107751E+02  0.2451700E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02  0.4292479E-03  0.2387549E+03 -0.1040758E+03 -0.3674017E+02  0.2522469E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02  0.2755052E-03  0.2173587E+03 -0.1109550E+03 -0.3205204E+02  0.2598722E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02  0.1552187E-03  0.1946469E+03 -0.1189072E+03 -0.4746988E+02  0.2644136E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02  0.6437806E-04  0.1700069E+03 -0.1293014E+03 -0.5647198E+02  0.2674958E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.1040602E-05  0.1430826E+03 -0.1335062E+03  0.1442394E+02  0.2708568E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.4532889E-04  0.1167142E+03 -0.1269368E+03  0.5126967E+02  0.2741604E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.7258857E-04  0.9237945E+02 -0.1157511E+03  0.6058774E+02  0.2771960E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.8651770E-04  0.7045492E+02 -0.1032041E+03  0.6488215E+02  0.2799386E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02 -0.9037964E-04  0.5111560E+02 -0.9006706E+02  0.6648818E+02  0.2800000E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.8693935E-04  0.3442851E+02 -0.7679007E+02  0.6628167E+02  0.2800000E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.7858069E-04  0.2038777E+02 -0.6369052E+02  0.6471386E+02  0.2800000E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.6730950E-04  0.8932676E+01 -0.5101341E+02  0.6205722E+02  0.2800000E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.5476221E-04 -0.4140948E-01 -0.3895835E+02  0.5849338E+02  0.2800000E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.4222084E-04 -0.6675754E+01 -0.2769391E+02  0.5415104E+02  0.2800000E+06              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02 -0.3063315E-04 -0.1114310E+02 -0.1736650E+02  0.4912309E+02  0.2800000E+06              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.2063733E-04 -0.1364394E+02 -0.8107055E+01  0.4347135E+02  0.2800000E+06              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.1259064E-04 -0.1440397E+02 -0.3824738E-01  0.3721673E+02  0.2800000E+06              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02 -0.6601662E-05 -0.1367327E+02  0.6712555E+01  0.3029129E+02  0.2800000E+06              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02 -0.2566008E-05 -0.1172897E+02  0.1197289E+02  0.2231203E+02  0.2800000E+06              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02 -0.2059215E-06 -0.8890512E+01  0.1517543E+02  0.9713415E+01  0.2800000E+06              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.8840919E-06 -0.5662247E+01  0.1455369E+02 -0.1593085E+02  0.2800000E+06              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.1165213E-05 -0.3070408E+01  0.1119800E+02 -0.1762602E+02  0.2800000E+06              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.1007704E-05 -0.1183170E+01  0.7740865E+01 -0.1694534E+02  0.2800000E+06              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02  0.6811708E-06  0.2642245E-01  0.4545768E+01 -0.1500563E+02  0.2800000E+06              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02  0.3584123E-06  0.6357864E+00  0.1822933E+01 -0.1222273E+02  0.2800000E+06              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02  0.1264804E-06  0.7561502E+00 -0.2707610E+00 -0.8714203E+01  0.2800000E+06              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02  0.2569940E-08  0.5278378E+00 -0.1151049E+01 -0.8867652E-01  0.2800000E+06              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02 -0.4593509E-07  0.2959030E+00 -0.9995947E+00  0.1603219E+01  0.2800000E+06              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02 -0.5216827E-07  0.1280547E+00 -0.6551105E+00  0.1841622E+01  0.2800000E+06              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02 -0.4010792E-07  0.3385297E-01 -0.3277448E+00  0.1432035E+01  0.2800000E+06              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02 -0.2321144E-07 -0.3072186E-02 -0.1007230E+00  0.8381827E+00  0.2800000E+06              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02 -0.6753832E-08 -0.6469593E-02  0.7760441E-02  0.2466519E+00  0.2800000E+06              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02  0.8779544E-08  0.0000000E+00  0.0000000E+00 -0.3242563E+00  0.2800000E+06              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  0.7072219E-01 -0.3803452E+03 -0.1341684E+03 -0.1040834E-15                             Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)
  0.1000000E+03  0.7980720E-01 -0.5221911E+03 -0.1335062E+03  0.3469447E-16                             Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
