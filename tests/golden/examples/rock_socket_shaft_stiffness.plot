    3    1    0    1                                                                                    Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    2                                                                                                   Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts
  114            0.8000000E+03  0.2243608E+06                                                           Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1
  0.2006627E+04  0.4815904E+10  0.4166667E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.4013222E+04  0.4815866E+10  0.8333333E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.6019780E+04  0.4815824E+10  0.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.8026249E+04  0.4815750E+10  0.1666667E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1003163E+05  0.4815181E+10  0.2083333E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1203434E+05  0.4813734E+10  0.2500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1403356E+05  0.4811505E+10  0.2916667E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1602890E+05  0.4808671E+10  0.3333333E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.1802018E+05  0.4805381E+10  0.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.2000728E+05  0.4801747E+10  0.4166667E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.2199015E+05  0.4797851E+10  0.4583333E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.2396876E+05  0.4793751E+10  0.5000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.2396876E+05  0.4425001E+10  0.5416667E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.2396876E+05  0.4108930E+10  0.5833333E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.2396876E+05  0.3835001E+10  0.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.2502186E+05  0.3753278E+10  0.6666667E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.2630128E+05  0.3713122E+10  0.7083333E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.2757615E+05  0.3676820E+10  0.7500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.2884734E+05  0.3643874E+10  0.7916667E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.3011392E+05  0.3613670E+10  0.8333333E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.3137837E+05  0.3586099E+10  0.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.3263973E+05  0.3560698E+10  0.9166667E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.3389901E+05  0.3537288E+10  0.9583333E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.3515581E+05  0.3515581E+10  0.1000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.3641141E+05  0.3495495E+10  0.1041667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.3766422E+05  0.3476698E+10  0.1083333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.3891621E+05  0.3459219E+10  0.1125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.4016659E+05  0.3442850E+10  0.1166667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.4141501E+05  0.3427449E+10  0.1208333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.4266261E+05  0.3413009E+10  0.1250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.4390939E+05  0.3399436E+10  0.1291667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.4515375E+05  0.3386531E+10  0.1333333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.4639729E+05  0.3374348E+10  0.1375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.4764002E+05  0.3362825E+10  0.1416667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.4888192E+05  0.3351903E+10  0.1458333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.5012219E+05  0.3341479E+10  0.1500000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.5136121E+05  0.3331538E+10  0.1541667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.5259942E+05  0.3322069E+10  0.1583333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.5383682E+05  0.3313035E+10  0.1625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.5630914E+05  0.3296145E+10  0.1708333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.5877644E+05  0.3280545E+10  0.1791667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.6124038E+05  0.3266153E+10  0.1875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.6370103E+05  0.3252818E+10  0.1958333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.6615838E+05  0.3240410E+10  0.2041667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.6861126E+05  0.3228765E+10  0.2125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.7106075E+05  0.3217845E+10  0.2208333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.7350692E+05  0.3207575E+10  0.2291667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.7594976E+05  0.3197885E+10  0.2375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.7838926E+05  0.3188716E+10  0.2458333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.8082539E+05  0.3180015E+10  0.2541667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.8325758E+05  0.3171717E+10  0.2625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.8568624E+05  0.3163800E+10  0.2708333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.8811151E+05  0.3156233E+10  0.2791667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.9053339E+05  0.3148987E+10  0.2875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.9295185E+05  0.3142034E+10  0.2958333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.9536689E+05  0.3135350E+10  0.3041667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.9777848E+05  0.3128911E+10  0.3125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.1001866E+06  0.3122700E+10  0.3208333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1025913E+06  0.3116697E+10  0.3291667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.1049924E+06  0.3110887E+10  0.3375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.1073901E+06  0.3105256E+10  0.3458333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.1097841E+06  0.3099787E+10  0.3541667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1121744E+06  0.3094467E+10  0.3625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1145612E+06  0.3089291E+10  0.3708333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1169444E+06  0.3084249E+10  0.3791667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1193241E+06  0.3079331E+10  0.3875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1217001E+06  0.3074530E+10  0.3958333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.1240726E+06  0.3069837E+10  0.4041667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.1264414E+06  0.3065247E+10  0.4125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1288066E+06  0.3060751E+10  0.4208333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1311682E+06  0.3056345E+10  0.4291667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1335260E+06  0.3052023E+10  0.4375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1358802E+06  0.3047780E+10  0.4458333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1382306E+06  0.3043610E+10  0.4541667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1405774E+06  0.3039511E+10  0.4625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1429204E+06  0.3035477E+10  0.4708333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1452596E+06  0.3031504E+10  0.4791667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1475950E+06  0.3027590E+10  0.4875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.1499266E+06  0.3023731E+10  0.4958333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.1585375E+06  0.2995985E+10  0.5291667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.1656997E+06  0.2945772E+10  0.5625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.1721200E+06  0.2888728E+10  0.5958333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.1780353E+06  0.2829701E+10  0.6291667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.1835794E+06  0.2771010E+10  0.6625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.1887407E+06  0.2712442E+10  0.6958333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.1931023E+06  0.2648260E+10  0.7291667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.1968489E+06  0.2581625E+10  0.7625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.2000778E+06  0.2514067E+10  0.7958333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.2030424E+06  0.2448753E+10  0.8291667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.2058060E+06  0.2386157E+10  0.8625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.2082781E+06  0.2324965E+10  0.8958333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.2105282E+06  0.2265775E+10  0.9291667E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.2126481E+06  0.2209331E+10  0.9625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.2145790E+06  0.2154768E+10  0.9958333E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.2162978E+06  0.2101679E+10  0.1029167E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.2178525E+06  0.2050376E+10  0.1062500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.2192274E+06  0.2000555E+10  0.1095833E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.2203970E+06  0.1951855E+10  0.1129167E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.2214202E+06  0.1904690E+10  0.1162500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.2223323E+06  0.1859225E+10  0.1195833E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.2231737E+06  0.1815650E+10  0.1229167E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.2239376E+06  0.1773763E+10  0.1262500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.2246524E+06  0.1733652E+10  0.1295833E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.2253163E+06  0.1695170E+10  0.1329167E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.2259156E+06  0.1658096E+10  0.1362500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.2264574E+06  0.1622381E+10  0.1395833E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.2269566E+06  0.1588034E+10  0.1429167E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.2274124E+06  0.1554957E+10  0.1462500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.2278376E+06  0.1523148E+10  0.1495833E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.2282154E+06  0.1492417E+10  0.1529167E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.2285523E+06  0.1462735E+10  0.1562500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.2288535E+06  0.1434069E+10  0.1595833E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.2291096E+06  0.1406299E+10  0.1629167E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.2293552E+06  0.1379580E+10  0.1662500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  118            0.8000000E+03  0.5795087E+05                                                           Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 2
  0.1338688E+04  0.2141902E+10  0.6250000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=1
  0.2677302E+04  0.2141842E+10  0.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=2
  0.4015808E+04  0.2141764E+10  0.1875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=3
  0.5354152E+04  0.2141661E+10  0.2500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=4
  0.6691985E+04  0.2141435E+10  0.3125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=5
  0.8027278E+04  0.2140607E+10  0.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=6
  0.9358212E+04  0.2139020E+10  0.4375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=7
  0.1068383E+05  0.2136766E+10  0.5000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=8
  0.1200364E+05  0.2133980E+10  0.5625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=9
  0.1331734E+05  0.2130775E+10  0.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=10
  0.1331734E+05  0.1937068E+10  0.6875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=11
  0.1331734E+05  0.1775646E+10  0.7500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=12
  0.1331734E+05  0.1639058E+10  0.8125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=13
  0.1331734E+05  0.1521982E+10  0.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=14
  0.1331788E+05  0.1420574E+10  0.9375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=15
  0.1377241E+05  0.1377241E+10  0.1000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=16
  0.1421343E+05  0.1337735E+10  0.1062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=17
  0.1464247E+05  0.1301553E+10  0.1125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=18
  0.1506096E+05  0.1268292E+10  0.1187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=19
  0.1547031E+05  0.1237625E+10  0.1250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=20
  0.1587188E+05  0.1209286E+10  0.1312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=21
  0.1626708E+05  0.1183060E+10  0.1375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=22
  0.1665713E+05  0.1158757E+10  0.1437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=23
  0.1704135E+05  0.1136090E+10  0.1500000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=24
  0.1742071E+05  0.1114925E+10  0.1562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=25
  0.1779735E+05  0.1095221E+10  0.1625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=26
  0.1816830E+05  0.1076640E+10  0.1687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=27
  0.1853743E+05  0.1059282E+10  0.1750000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=28
  0.1890233E+05  0.1042887E+10  0.1812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=29
  0.1926575E+05  0.1027506E+10  0.1875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=30
  0.1962510E+05  0.1012908E+10  0.1937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=31
  0.1998406E+05  0.9992028E+09  0.2000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=32
  0.2033874E+05  0.9861207E+09  0.2062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=33
  0.2069267E+05  0.9737726E+09  0.2125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=34
  0.2104517E+05  0.9620650E+09  0.2187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=35
  0.2139456E+05  0.9508692E+09  0.2250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=36
  0.2174356E+05  0.9402621E+09  0.2312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=37
  0.2209141E+05  0.9301646E+09  0.2375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=38
  0.2243634E+05  0.9204653E+09  0.2437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=39
  0.2312510E+05  0.9024428E+09  0.2562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=40
  0.2380750E+05  0.8858604E+09  0.2687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=41
  0.2448757E+05  0.8706691E+09  0.2812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=42
  0.2516254E+05  0.8565971E+09  0.2937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=43
  0.2583492E+05  0.8435893E+09  0.3062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=44
  0.2650490E+05  0.8315264E+09  0.3187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=45
  0.2717055E+05  0.8202430E+09  0.3312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=46
  0.2783480E+05  0.8097396E+09  0.3437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=47
  0.2849709E+05  0.7999183E+09  0.3562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=48
  0.2915532E+05  0.7906528E+09  0.3687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=49
  0.2981217E+05  0.7819586E+09  0.3812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=50
  0.3046763E+05  0.7737810E+09  0.3937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=51
  0.3112094E+05  0.7660538E+09  0.4062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=52
  0.3177099E+05  0.7587103E+09  0.4187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=53
  0.3241967E+05  0.7517605E+09  0.4312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=54
  0.3306696E+05  0.7451709E+09  0.4437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=55
  0.3371285E+05  0.7389117E+09  0.4562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=56
  0.3435697E+05  0.7329487E+09  0.4687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=57
  0.3499813E+05  0.7272339E+09  0.4812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=58
  0.3563790E+05  0.7217803E+09  0.4937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=59
  0.3627627E+05  0.7165683E+09  0.5062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=60
  0.3691323E+05  0.7115803E+09  0.5187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=61
  0.3754876E+05  0.7068003E+09  0.5312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=62
  0.3818287E+05  0.7022137E+09  0.5437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=63
  0.3881547E+05  0.6978062E+09  0.5562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=64
  0.3944542E+05  0.6935459E+09  0.5687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=65
  0.4007395E+05  0.6894443E+09  0.5812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=66
  0.4070103E+05  0.6854911E+09  0.5937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=67
  0.4132667E+05  0.6816770E+09  0.6062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=68
  0.4195084E+05  0.6779934E+09  0.6187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=69
  0.4257354E+05  0.6744323E+09  0.6312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=70
  0.4319475E+05  0.6709864E+09  0.6437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=71
  0.4381446E+05  0.6676490E+09  0.6562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=72
  0.4442755E+05  0.6643372E+09  0.6687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=73
  0.4501375E+05  0.6607523E+09  0.6812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=74
  0.4553456E+05  0.6563541E+09  0.6937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=75
  0.4598835E+05  0.6511624E+09  0.7062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=76
  0.4641912E+05  0.6458312E+09  0.7187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=77
  0.4684660E+05  0.6406373E+09  0.7312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=78
  0.4723401E+05  0.6350791E+09  0.7437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=79
  0.4851223E+05  0.6111777E+09  0.7937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=80
  0.4967051E+05  0.5886876E+09  0.8437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=81
  0.5052740E+05  0.5653415E+09  0.8937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=82
  0.5136360E+05  0.5442501E+09  0.9437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=83
  0.5214629E+05  0.5247425E+09  0.9937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=84
  0.5270770E+05  0.5049840E+09  0.1043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=85
  0.5322470E+05  0.4866258E+09  0.1093750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=86
  0.5372978E+05  0.4697685E+09  0.1143750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=87
  0.5422705E+05  0.4542580E+09  0.1193750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=88
  0.5470040E+05  0.4398022E+09  0.1243750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=89
  0.5506229E+05  0.4256023E+09  0.1293750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=90
  0.5534938E+05  0.4119024E+09  0.1343750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=91
  0.5562464E+05  0.3991005E+09  0.1393750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=92
  0.5588675E+05  0.3870944E+09  0.1443750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=93
  0.5613991E+05  0.3758320E+09  0.1493750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=94
  0.5638729E+05  0.3652618E+09  0.1543750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=95
  0.5662821E+05  0.3553143E+09  0.1593750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=96
  0.5686371E+05  0.3459389E+09  0.1643750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=97
  0.5708581E+05  0.3370380E+09  0.1693750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=98
  0.5728112E+05  0.3284939E+09  0.1743750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=99
  0.5744045E+05  0.3202255E+09  0.1793750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=100
  0.5755907E+05  0.3121848E+09  0.1843750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=101
  0.5766988E+05  0.3045274E+09  0.1893750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=102
  0.5777546E+05  0.2972371E+09  0.1943750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=103
  0.5787436E+05  0.2902789E+09  0.1993750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=104
  0.5796852E+05  0.2836380E+09  0.2043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=105
  0.5805571E+05  0.2772810E+09  0.2093750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=106
  0.5813980E+05  0.2712061E+09  0.2143750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=107
  0.5822275E+05  0.2654029E+09  0.2193750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=108
  0.5829282E+05  0.2598009E+09  0.2243750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=109
  0.5835865E+05  0.2544246E+09  0.2293750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=110
  0.5842293E+05  0.2492712E+09  0.2343750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=111
  0.5848267E+05  0.2443140E+09  0.2393750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=112
  0.5853433E+05  0.2395267E+09  0.2443750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=113
  0.5858282E+05  0.2349186E+09  0.2493750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=114
  0.5862928E+05  0.2304836E+09  0.2543750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=115
  0.5867389E+05  0.2262126E+09  0.2593750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=116
  0.5871586E+05  0.2220931E+09  0.2643750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=117
  0.5875525E+05  0.2181169E+09  0.2693750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=118
    0                                                                                                   Line 6 : number of output p-y curves
    2  101    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.7185279E-01  0.6000000E+07  0.1000000E+06 -0.5404992E+02  0.4815824E+13              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.6818831E-01  0.6601959E+07  0.9966345E+05 -0.5813350E+02  0.4815824E+13              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.6457319E-01  0.7201785E+07  0.9930255E+05 -0.6216777E+02  0.4815775E+13              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.6101190E-01  0.7799330E+07  0.9891761E+05 -0.6614270E+02  0.4815756E+13              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.5750891E-01  0.8394448E+07  0.9850904E+05 -0.7004754E+02  0.4815625E+13              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.5406868E-01  0.8986993E+07  0.9807729E+05 -0.7387082E+02  0.4815446E+13              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.5069563E-01  0.9576826E+07  0.9762288E+05 -0.7760021E+02  0.4815289E+13              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.4739419E-01  0.1016381E+08  0.9714641E+05 -0.8122249E+02  0.4815068E+13              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.4416873E-01  0.1074780E+08  0.9664857E+05 -0.8472342E+02  0.4814602E+13              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.4102364E-01  0.1132869E+08  0.9613014E+05 -0.8808760E+02  0.4814186E+13              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.3796326E-01  0.1190633E+08  0.9559198E+05 -0.9129838E+02  0.4813812E+13              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.3499192E-01  0.1248062E+08  0.9503507E+05 -0.9433767E+02  0.4813175E+13              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.3211393E-01  0.1305143E+08  0.9446050E+05 -0.9718580E+02  0.4812515E+13              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.2933357E-01  0.1361867E+08  0.9386948E+05 -0.9982125E+02  0.4811914E+13              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.2665510E-01  0.1418223E+08  0.9326335E+05 -0.1022204E+03  0.4811267E+13              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.2408275E-01  0.1474203E+08  0.9264362E+05 -0.1043574E+03  0.4810411E+13              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.2162072E-01  0.1529798E+08  0.9201194E+05 -0.1062036E+03  0.4809623E+13              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.1927320E-01  0.1585002E+08  0.9137015E+05 -0.1077272E+03  0.4808896E+13              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.1704434E-01  0.1639809E+08  0.9072028E+05 -0.1088930E+03  0.4808000E+13              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.1493825E-01  0.1694213E+08  0.9006462E+05 -0.1096615E+03  0.4807066E+13              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.1295904E-01  0.1748213E+08  0.8940567E+05 -0.1099887E+03  0.4806196E+13              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.1111078E-01  0.1801806E+08  0.8874623E+05 -0.1098251E+03  0.4805384E+13              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.9397509E-02  0.1854993E+08  0.8808941E+05 -0.1091150E+03  0.4804336E+13              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.7823233E-02  0.1907776E+08  0.8743867E+05 -0.1077964E+03  0.4803352E+13              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.6391940E-02  0.1960160E+08  0.7403173E+05 -0.4361186E+04  0.4802429E+13              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.5107585E-02  0.1996832E+08  0.3264675E+05 -0.9433807E+04  0.4801812E+13              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.3972936E-02  0.1999530E+08 -0.2620203E+05 -0.1018245E+05  0.4801767E+13              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.2988196E-02  0.1965559E+08 -0.8903134E+05 -0.1076065E+05  0.4802337E+13              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.2150801E-02  0.1892838E+08 -0.1547052E+06 -0.1113062E+05  0.4803626E+13              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.1455263E-02  0.1780035E+08 -0.2212447E+06 -0.1104922E+05  0.4805710E+13              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.8930676E-03  0.1627445E+08 -0.2768976E+06 -0.7501768E+04  0.4808225E+13              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.4527223E-03  0.1447838E+08 -0.3119484E+06 -0.4181813E+04  0.4810808E+13              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.1207209E-03  0.1253169E+08 -0.3281530E+06 -0.1219728E+04  0.4813116E+13              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03 -0.1175489E-03  0.1054100E+08 -0.3279331E+06  0.1293038E+04  0.4814762E+13              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03 -0.2770036E-03  0.8596808E+07 -0.3141434E+06  0.3303525E+04  0.4815561E+13              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03 -0.3721907E-03  0.6771487E+07 -0.2898497E+06  0.4794367E+04  0.4815791E+13              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03 -0.4167580E-03  0.5118724E+07 -0.2581295E+06  0.5779045E+04  0.4815839E+13              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03 -0.4230613E-03  0.3673975E+07 -0.2219050E+06  0.6295778E+04  0.4815870E+13              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03 -0.4019005E-03  0.2455852E+07 -0.1838157E+06  0.6400637E+04  0.4815890E+13              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03 -0.3623815E-03  0.1468137E+07 -0.1461324E+06  0.6160486E+04  0.4815904E+13              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03 -0.3118880E-03  0.7021912E+06 -0.1107119E+06  0.5646327E+04  0.4815904E+13              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03 -0.2561454E-03  0.1395088E+06 -0.7785083E+05  0.5307374E+04  0.2141902E+13              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.1980579E-03 -0.2321099E+06 -0.4885689E+05  0.4357275E+04  0.2141902E+13              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03 -0.1438717E-03 -0.4468636E+06 -0.2572292E+05  0.3354047E+04  0.2141902E+13              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03 -0.9719616E-04 -0.5408657E+06 -0.8470668E+04  0.2396705E+04  0.2141902E+13              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.5961119E-04 -0.5485791E+06  0.3375744E+04  0.1552099E+04  0.2141902E+13              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03 -0.3124646E-04 -0.5004095E+06  0.1060505E+05  0.8576704E+03  0.2141902E+13              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03 -0.1129237E-04 -0.4213571E+06  0.1415687E+05  0.3262704E+03  0.2141902E+13              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.1579772E-05 -0.3305533E+06  0.1499175E+05 -0.4797826E+02  0.2141902E+13              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.8896138E-05 -0.2414722E+06  0.1399697E+05 -0.2836147E+03  0.2141902E+13              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03  0.1215396E-04 -0.1625981E+06  0.1192743E+05 -0.4062324E+03  0.2141902E+13              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03  0.1267892E-04 -0.9834610E+05  0.9377447E+04 -0.4437621E+03  0.2141902E+13              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03  0.1155092E-04 -0.5006823E+05  0.6814063E+04 -0.4106994E+03  0.2141902E+13              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03  0.9581404E-05 -0.1657487E+05  0.4543979E+04 -0.3459952E+03  0.2141902E+13              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.7333305E-05  0.4462890E+04  0.2699330E+04 -0.2688879E+03  0.2141902E+13              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03  0.5160216E-05  0.1582063E+05  0.1316442E+04 -0.1920747E+03  0.2141902E+13              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.3253032E-05  0.2026346E+05  0.3715410E+03 -0.1228923E+03  0.2141902E+13              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.1686426E-05  0.2028190E+05 -0.1910751E+03 -0.6464634E+02  0.2141902E+13              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.4607082E-06  0.1797279E+05 -0.4387634E+03 -0.1791643E+02  0.2141902E+13              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03 -0.4629323E-06  0.1501846E+05 -0.4377323E+03  0.1826011E+02  0.2141902E+13              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.1134150E-05  0.1272128E+05 -0.3764873E+03  0.2154885E+01  0.2141902E+13              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03 -0.1591555E-05  0.1050151E+05 -0.3556191E+03  0.4801192E+01  0.2141902E+13              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03 -0.1872456E-05  0.8454441E+04 -0.3241762E+03  0.5679784E+01  0.2141902E+13              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03 -0.2011259E-05  0.6611731E+04 -0.2887338E+03  0.6134340E+01  0.2141902E+13              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03 -0.2038935E-05  0.4989769E+04 -0.2515726E+03  0.6252735E+01  0.2141902E+13              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03 -0.1982746E-05  0.3592837E+04 -0.2144740E+03  0.6113467E+01  0.2141902E+13              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.1866170E-05  0.2415943E+04 -0.1787782E+03  0.5785128E+01  0.2141902E+13              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03 -0.1708989E-05  0.1447280E+04 -0.1454438E+03  0.5326348E+01  0.2141902E+13              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.1527482E-05  0.6703464E+03 -0.1151064E+03  0.4786109E+01  0.2141902E+13              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.1334708E-05  0.6570373E+02 -0.8813508E+02  0.4204330E+01  0.2141902E+13              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.1140830E-05 -0.3875839E+03 -0.6468421E+02  0.3612628E+01  0.2141902E+13              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03 -0.9534661E-06 -0.7108118E+03 -0.4474073E+02  0.3035200E+01  0.2141902E+13              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.7780493E-06 -0.9247629E+03 -0.2816585E+02  0.2489758E+01  0.2141902E+13              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03 -0.6181755E-06 -0.1049070E+04 -0.1473118E+02  0.1988464E+01  0.2141902E+13              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03 -0.4759339E-06 -0.1101779E+04 -0.4149232E+01  0.1538853E+01  0.2141902E+13              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.3522104E-06 -0.1099074E+04  0.3901379E+01  0.1144684E+01  0.2141902E+13              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03 -0.2469597E-06 -0.1055145E+04  0.9755635E+01  0.8067349E+00  0.2141902E+13              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03 -0.1594432E-06 -0.9821604E+03  0.1374636E+02  0.5235053E+00  0.2141902E+13              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.8843447E-07 -0.8903160E+03  0.1619237E+02  0.2918338E+00  0.2141902E+13              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03 -0.3238968E-07 -0.7879535E+03  0.1739015E+02  0.1074258E+00  0.2141902E+13              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.1041158E-07 -0.6817132E+03  0.1760831E+02 -0.3470525E-01  0.2141902E+13              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.4175495E-07 -0.5767131E+03  0.1708456E+02 -0.1398791E+00  0.2141902E+13              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03  0.6340521E-07 -0.4767409E+03  0.1602453E+02 -0.2134642E+00  0.2141902E+13              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03  0.7704266E-07 -0.3844470E+03  0.1460215E+02 -0.2606610E+00  0.2141902E+13              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.8421851E-07 -0.3015317E+03  0.1296114E+02 -0.2863429E+00  0.2141902E+13              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03  0.8632638E-07 -0.2289207E+03  0.1121727E+02 -0.2949485E+00  0.2141902E+13              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03  0.8458666E-07 -0.1669247E+03  0.9461181E+01 -0.2904142E+00  0.2141902E+13              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.8004135E-07 -0.1153815E+03  0.7761510E+01 -0.2761427E+00  0.2141902E+13              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03  0.7355677E-07 -0.7377780E+02  0.6168092E+01 -0.2549968E+00  0.2141902E+13              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03  0.6583217E-07 -0.4135301E+02  0.4715155E+01 -0.2293154E+00  0.2141902E+13              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.5741253E-07 -0.1718302E+02  0.3424378E+01 -0.2009439E+00  0.2141902E+13              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03  0.4870409E-07 -0.2467741E+00  0.2307718E+01 -0.1712760E+00  0.2141902E+13              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03  0.3999149E-07  0.1052353E+02  0.1369980E+01 -0.1413033E+00  0.2141902E+13              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03  0.3145578E-07  0.1620678E+02  0.6110661E+00 -0.1116680E+00  0.2141902E+13              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03  0.2319245E-07  0.1786977E+02  0.2790287E-01 -0.8271975E-01  0.2141902E+13              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03  0.1522948E-07  0.1655460E+02 -0.3839733E+00 -0.5457229E-01  0.2141902E+13              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03  0.7544743E-08  0.1327461E+02 -0.6291734E+00 -0.2716107E-01  0.2141902E+13              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03  0.8312063E-10  0.9016637E+01 -0.7115584E+00 -0.3006196E-03  0.2141902E+13              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03 -0.7226954E-08  0.4747723E+01 -0.6336865E+00  0.2625793E-01  0.2141902E+13              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03 -0.1445723E-07  0.1424031E+01 -0.3966060E+00  0.5276890E-01  0.2141902E+13              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03 -0.2166357E-07  0.0000000E+00  0.0000000E+00  0.7943311E-01  0.2141902E+13              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.2264226E-01 -0.6023823E+07  0.1000000E+06 -0.3678727E+02  0.4815824E+13              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.2189689E-01 -0.5423889E+07  0.9977019E+05 -0.3981643E+02  0.4815824E+13              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.2111097E-01 -0.4825356E+07  0.9952224E+05 -0.4283482E+02  0.4815845E+13              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.2028898E-01 -0.4228336E+07  0.9925623E+05 -0.4583301E+02  0.4815860E+13              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.1943538E-01 -0.3632940E+07  0.9897233E+05 -0.4880097E+02  0.4815870E+13              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.1855462E-01 -0.3039280E+07  0.9867074E+05 -0.5172809E+02  0.4815878E+13              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.1765115E-01 -0.2447464E+07  0.9835175E+05 -0.5460309E+02  0.4815890E+13              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.1672938E-01 -0.1857599E+07  0.9801570E+05 -0.5741391E+02  0.4815904E+13              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.1579372E-01 -0.1269790E+07  0.9766301E+05 -0.6014762E+02  0.4815904E+13              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.1484857E-01 -0.6841383E+06  0.9729420E+05 -0.6279035E+02  0.4815904E+13              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.1389831E-01 -0.1007431E+06  0.9690985E+05 -0.6532715E+02  0.4815904E+13              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.1294729E-01  0.4803009E+06  0.9651064E+05 -0.6774183E+02  0.4815904E+13              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.1199987E-01  0.1058903E+07  0.9609736E+05 -0.7001683E+02  0.4815904E+13              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.1106036E-01  0.1634979E+07  0.9567091E+05 -0.7213301E+02  0.4815904E+13              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.1013307E-01  0.2208448E+07  0.9523231E+05 -0.7406946E+02  0.4815897E+13              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.9222290E-02  0.2779237E+07  0.9478269E+05 -0.7580322E+02  0.4815883E+13              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.8332286E-02  0.3347281E+07  0.9432335E+05 -0.7730902E+02  0.4815874E+13              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.7467304E-02  0.3912521E+07  0.9385575E+05 -0.7855891E+02  0.4815867E+13              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.6631569E-02  0.4474910E+07  0.9338151E+05 -0.7952191E+02  0.4815853E+13              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.5829286E-02  0.5034410E+07  0.9290245E+05 -0.8016355E+02  0.4815840E+13              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.5064636E-02  0.5590993E+07  0.9242062E+05 -0.8044545E+02  0.4815830E+13              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.4341781E-02  0.6144647E+07  0.9193831E+05 -0.8032488E+02  0.4815818E+13              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.3664860E-02  0.6695373E+07  0.9145807E+05 -0.7975447E+02  0.4815794E+13              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.3037989E-02  0.7243187E+07  0.9098276E+05 -0.7868238E+02  0.4815774E+13              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.2465264E-02  0.7788126E+07  0.8043003E+05 -0.3438894E+04  0.4815756E+13              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.1950759E-02  0.8209217E+07  0.4784998E+05 -0.7421123E+04  0.4815686E+13              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.1497623E-02  0.8363099E+07  0.1633193E+04 -0.7984474E+04  0.4815635E+13              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.1107006E-02  0.8229491E+07 -0.4246774E+05 -0.6715836E+04  0.4815680E+13              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.7779093E-03  0.7854062E+07 -0.7851917E+05 -0.5301308E+04  0.4815755E+13              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.5075255E-03  0.7287740E+07 -0.1059834E+06 -0.3853434E+04  0.4815772E+13              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.2916206E-03  0.6582651E+07 -0.1248925E+06 -0.2449613E+04  0.4815799E+13              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.1249237E-03  0.5789336E+07 -0.1357032E+06 -0.1153925E+04  0.4815827E+13              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.1504148E-05  0.4954445E+07 -0.1392105E+06 -0.1519746E+02  0.4815842E+13              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03 -0.8487933E-04  0.4118977E+07 -0.1364551E+06  0.9336727E+03  0.4815863E+13              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03 -0.1404722E-03  0.3317097E+07 -0.1286283E+06  0.1675262E+04  0.4815874E+13              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03 -0.1712689E-03  0.2575507E+07 -0.1169839E+06  0.2206197E+04  0.4815887E+13              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03 -0.1828130E-03  0.1913324E+07 -0.1027603E+06  0.2535007E+04  0.4815904E+13              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03 -0.1800546E-03  0.1342390E+07 -0.8711684E+05  0.2679479E+04  0.4815904E+13              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03 -0.1672615E-03  0.8679098E+06 -0.7108702E+05  0.2663794E+04  0.4815904E+13              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03 -0.1479805E-03  0.4893205E+06 -0.5554864E+05  0.2515669E+04  0.4815904E+13              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03 -0.1250418E-03  0.2012924E+06 -0.4121047E+05  0.2263719E+04  0.4815904E+13              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03 -0.1005983E-03 -0.5243074E+04 -0.2816607E+05  0.2084414E+04  0.2141902E+13              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.7624302E-04 -0.1367395E+06 -0.1688079E+05  0.1677347E+04  0.2141902E+13              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03 -0.5418595E-04 -0.2078497E+06 -0.8059077E+04  0.1263224E+04  0.2141902E+13              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03 -0.3562232E-04 -0.2334810E+06 -0.1634233E+04  0.8783907E+03  0.2141902E+13              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.2098291E-04 -0.2274870E+06  0.2639937E+04  0.5463329E+03  0.2141902E+13              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03 -0.1016699E-04 -0.2018221E+06  0.5116144E+04  0.2790693E+03  0.2141902E+13              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03 -0.2743199E-05 -0.1661079E+06  0.6191130E+04  0.7925926E+02  0.2141902E+13              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.1888738E-05 -0.1275382E+06  0.6256822E+04 -0.5736168E+02  0.2141902E+13              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.4377079E-05 -0.9103173E+05  0.5666105E+04 -0.1395441E+03  0.2141902E+13              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03  0.5335403E-05 -0.5954766E+05  0.4712483E+04 -0.1783298E+03  0.2141902E+13              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03  0.5292881E-05 -0.3448267E+05  0.3621741E+04 -0.1852508E+03  0.2141902E+13              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03  0.4670792E-05 -0.1608624E+05  0.2567771E+04 -0.1660726E+03  0.2141902E+13              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03  0.3778333E-05 -0.3668206E+04  0.1660233E+04 -0.1364398E+03  0.2141902E+13              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.2824221E-05  0.3838041E+04  0.9402496E+03 -0.1035548E+03  0.2141902E+13              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03  0.1934617E-05  0.7616264E+04  0.4135531E+03 -0.7201073E+02  0.2141902E+13              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.1173023E-05  0.8801999E+04  0.6457834E+02 -0.4431419E+02  0.2141902E+13              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.5593684E-06  0.8392304E+04 -0.1326916E+03 -0.2144245E+02  0.2141902E+13              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.8676761E-07  0.7210569E+04 -0.2071419E+03 -0.3374296E+01  0.2141902E+13              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03 -0.2646416E-06  0.5907261E+04 -0.1859488E+03  0.1043864E+02  0.2141902E+13              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.5167645E-06  0.4979666E+04 -0.1516874E+03  0.9818525E+00  0.2141902E+13              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03 -0.6851917E-06  0.4087350E+04 -0.1425408E+03  0.2066995E+01  0.2141902E+13              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03 -0.7849208E-06  0.3269390E+04 -0.1291970E+03  0.2380926E+01  0.2141902E+13              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03 -0.8296996E-06  0.2537101E+04 -0.1144625E+03  0.2530584E+01  0.2141902E+13              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03 -0.8318361E-06  0.1895878E+04 -0.9921787E+02  0.2550964E+01  0.2141902E+13              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03 -0.8021077E-06  0.1346464E+04 -0.8414548E+02  0.2473165E+01  0.2141902E+13              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.7497486E-06  0.8860663E+03 -0.6975332E+02  0.2324221E+01  0.2141902E+13              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03 -0.6824969E-06  0.5093285E+03 -0.5639931E+02  0.2127115E+01  0.2141902E+13              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.6066847E-06  0.2091601E+03 -0.4431513E+02  0.1900945E+01  0.2141902E+13              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.5273570E-06 -0.2257716E+02 -0.3362877E+02  0.1661175E+01  0.2141902E+13              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.4484088E-06 -0.1945118E+03 -0.2438536E+02  0.1419961E+01  0.2141902E+13              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03 -0.3727299E-06 -0.3153252E+03 -0.1656591E+02  0.1186523E+01  0.2141902E+13              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.3023508E-06 -0.3934196E+03 -0.1010377E+02  0.9675224E+00  0.2141902E+13              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03 -0.2385840E-06 -0.4366778E+03 -0.4898869E+01  0.7674453E+00  0.2141902E+13              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03 -0.1821568E-06 -0.4523022E+03 -0.8296123E+00  0.5889736E+00  0.2141902E+13              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.1333316E-06 -0.4467174E+03  0.2237291E+01  0.4333276E+00  0.2141902E+13              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03 -0.9201458E-07 -0.4255268E+03  0.4439017E+01  0.3005810E+00  0.2141902E+13              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03 -0.5784963E-07 -0.3935095E+03  0.5910579E+01  0.1899396E+00  0.2141902E+13              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.3029858E-07 -0.3546492E+03  0.6780354E+01  0.9998532E-01  0.2141902E+13              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03 -0.8708300E-08 -0.3121846E+03  0.7166957E+01  0.2888253E-01  0.2141902E+13              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.7634941E-08 -0.2686761E+03  0.7177255E+01 -0.2544980E-01  0.2141902E+13              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.1946241E-07 -0.2260801E+03  0.6905309E+01 -0.6519907E-01  0.2141902E+13              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03  0.2749004E-07 -0.1858282E+03  0.6432062E+01 -0.9254980E-01  0.2141902E+13              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03  0.3239436E-07 -0.1489057E+03  0.5825610E+01 -0.1096009E+00  0.2141902E+13              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.3479595E-07 -0.1159268E+03  0.5141889E+01 -0.1183062E+00  0.2141902E+13              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03  0.3524910E-07 -0.8720530E+02  0.4425667E+01 -0.1204344E+00  0.2141902E+13              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03  0.3423655E-07 -0.6281831E+02  0.3711727E+01 -0.1175455E+00  0.2141902E+13              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.3216818E-07 -0.4266211E+02  0.3026150E+01 -0.1109802E+00  0.2141902E+13              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03  0.2938277E-07 -0.2650063E+02  0.2387628E+01 -0.1018603E+00  0.2141902E+13              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03  0.2615194E-07 -0.1400576E+02  0.1808760E+01 -0.9109594E-01  0.2141902E+13              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.2268572E-07 -0.4790155E+01  0.1297272E+01 -0.7940002E-01  0.2141902E+13              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03  0.1913898E-07  0.1567114E+01  0.8571557E+00 -0.6730543E-01  0.2141902E+13              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03  0.1561859E-07  0.5501366E+01  0.4896823E+00 -0.5518568E-01  0.2141902E+13              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03  0.1219066E-07  0.7448861E+01  0.1942948E+00 -0.4327683E-01  0.2141902E+13              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03  0.8887923E-08  0.7838289E+01 -0.3063649E-01 -0.3170026E-01  0.2141902E+13              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03  0.5716930E-08  0.7086402E+01 -0.1871943E+00 -0.2048567E-01  0.2141902E+13              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03  0.2665042E-08  0.5596936E+01 -0.2774337E+00 -0.9594153E-02  0.2141902E+13              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03 -0.2927750E-09  0.3762005E+01 -0.3030396E+00  0.1058870E-02  0.2141902E+13              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03 -0.3187363E-08  0.1965143E+01 -0.2651207E+00  0.1158075E-01  0.2141902E+13              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03 -0.6048921E-08  0.5851612E+00 -0.1641428E+00  0.2207856E-01  0.2141902E+13              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03 -0.8900644E-08  0.0000000E+00  0.0000000E+00  0.3263570E-01  0.2141902E+13              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.1000000E+06  0.7185279E-01  0.1999530E+08 -0.3281530E+06 -0.6144840E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.1000000E+06  0.2264226E-01  0.8363099E+07 -0.1392105E+06 -0.1204765E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
   10                                                                                                   Line 14: Number of stiffness matrix K-values computed
  0.3351258E+06  0.3957083E+08  0.6702515E+07  0.6269651E+09  0.6345743E+09  0.7914166E+11  0.5000000E-01  0.5000000E-03  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.7898656E+06  0.1148320E+09  0.4258874E+07  0.4587185E+09  0.4390512E+09  0.6191621E+11  0.1854635E+00  0.1854635E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1007772E+07  0.1545816E+09  0.3807159E+07  0.4201592E+09  0.4033650E+09  0.5839778E+11  0.2647046E+00  0.2647046E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1144088E+07  0.1798036E+09  0.3564947E+07  0.3967959E+09  0.3836808E+09  0.5602632E+11  0.3209270E+00  0.3209270E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1244574E+07  0.1965558E+09  0.3414126E+07  0.3783482E+09  0.3716435E+09  0.5391938E+11  0.3645365E+00  0.3645365E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1321969E+07  0.2076372E+09  0.3303535E+07  0.3620749E+09  0.3623791E+09  0.5188750E+11  0.4001681E+00  0.4001681E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1384205E+07  0.2154853E+09  0.3216882E+07  0.3480268E+09  0.3553406E+09  0.5007861E+11  0.4302941E+00  0.4302941E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1437160E+07  0.2209467E+09  0.3148969E+07  0.3356251E+09  0.3497265E+09  0.4841176E+11  0.4563905E+00  0.4563905E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1481784E+07  0.2246599E+09  0.3090854E+07  0.3243985E+09  0.3447510E+09  0.4686184E+11  0.4794091E+00  0.4794091E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1519657E+07  0.2271902E+09  0.3039313E+07  0.3142519E+09  0.3399915E+09  0.4543804E+11  0.5000000E+00  0.5000000E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
