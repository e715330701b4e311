    3    1    0    0                                                                                    Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    2                                                                                                   Line 2 : Total number of sections
    3                                                                                                   Line 3 : Total number of axial thrusts for LRFD
  111            0.5625000E+03  0.7949798E+05                                                           Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1
  0.1083316E+04  0.1733306E+10  0.6250000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.2166600E+04  0.1733280E+10  0.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.3249843E+04  0.1733250E+10  0.1875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.4333024E+04  0.1733210E+10  0.2500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.5415724E+04  0.1733032E+10  0.3125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.6496758E+04  0.1732469E+10  0.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.7575367E+04  0.1731512E+10  0.4375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.8651175E+04  0.1730235E+10  0.5000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.9723993E+04  0.1728710E+10  0.5625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.1079371E+05  0.1726994E+10  0.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.1186028E+05  0.1725131E+10  0.6875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.1186028E+05  0.1581370E+10  0.7500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.1186028E+05  0.1459726E+10  0.8125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.1215566E+05  0.1389218E+10  0.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.1283442E+05  0.1369005E+10  0.9375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.1350806E+05  0.1350806E+10  0.1000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.1417737E+05  0.1334341E+10  0.1062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.1484309E+05  0.1319386E+10  0.1125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.1550590E+05  0.1305760E+10  0.1187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.1616639E+05  0.1293311E+10  0.1250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.1682406E+05  0.1281833E+10  0.1312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.1747998E+05  0.1271272E+10  0.1375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.1813430E+05  0.1261516E+10  0.1437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.1878672E+05  0.1252448E+10  0.1500000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.1943801E+05  0.1244033E+10  0.1562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.2008788E+05  0.1236177E+10  0.1625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.2073650E+05  0.1228830E+10  0.1687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.2138456E+05  0.1221975E+10  0.1750000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.2203076E+05  0.1215490E+10  0.1812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.2267640E+05  0.1209408E+10  0.1875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.2332150E+05  0.1203690E+10  0.1937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.2396502E+05  0.1198251E+10  0.2000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.2460788E+05  0.1193109E+10  0.2062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.2525020E+05  0.1188245E+10  0.2125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.2589190E+05  0.1183629E+10  0.2187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.2653220E+05  0.1179209E+10  0.2250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.2717195E+05  0.1175003E+10  0.2312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.2781115E+05  0.1170996E+10  0.2375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.2844979E+05  0.1167171E+10  0.2437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.2972462E+05  0.1159985E+10  0.2562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.3099664E+05  0.1153363E+10  0.2687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.3226645E+05  0.1147252E+10  0.2812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.3353371E+05  0.1141573E+10  0.2937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.3479805E+05  0.1136263E+10  0.3062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.3606015E+05  0.1131299E+10  0.3187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.3732000E+05  0.1126641E+10  0.3312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.3857758E+05  0.1122257E+10  0.3437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.3983246E+05  0.1118104E+10  0.3562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.4108483E+05  0.1114165E+10  0.3687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.4233492E+05  0.1110424E+10  0.3812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.4358270E+05  0.1106862E+10  0.3937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.4482817E+05  0.1103463E+10  0.4062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.4607130E+05  0.1100210E+10  0.4187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.4731209E+05  0.1097092E+10  0.4312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.4855045E+05  0.1094095E+10  0.4437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.4978616E+05  0.1091203E+10  0.4562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.5095709E+05  0.1087084E+10  0.4687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.5199378E+05  0.1080390E+10  0.4812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.5296329E+05  0.1072674E+10  0.4937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.5387643E+05  0.1064226E+10  0.5062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.5475028E+05  0.1055427E+10  0.5187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.5558449E+05  0.1046296E+10  0.5312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.5638809E+05  0.1037022E+10  0.5437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.5716564E+05  0.1027697E+10  0.5562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.5791953E+05  0.1018365E+10  0.5687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.5865039E+05  0.1009039E+10  0.5812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.5936266E+05  0.9997921E+09  0.5937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.6005796E+05  0.9906468E+09  0.6062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.6073651E+05  0.9816002E+09  0.6187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.6140044E+05  0.9726803E+09  0.6312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.6203380E+05  0.9636318E+09  0.6437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.6264352E+05  0.9545679E+09  0.6562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.6321994E+05  0.9453449E+09  0.6687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.6377888E+05  0.9362038E+09  0.6812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.6432040E+05  0.9271409E+09  0.6937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.6484633E+05  0.9181782E+09  0.7062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.6536070E+05  0.9093663E+09  0.7187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.6585926E+05  0.9006395E+09  0.7312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.6634898E+05  0.8920871E+09  0.7437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.6820945E+05  0.8593317E+09  0.7937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.6991588E+05  0.8286327E+09  0.8437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.7126039E+05  0.7973190E+09  0.8937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.7237890E+05  0.7669288E+09  0.9437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.7326171E+05  0.7372248E+09  0.9937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.7408677E+05  0.7098134E+09  0.1043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.7486386E+05  0.6844696E+09  0.1093750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.7549068E+05  0.6600278E+09  0.1143750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.7598397E+05  0.6365149E+09  0.1193750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.7644404E+05  0.6146254E+09  0.1243750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.7687697E+05  0.5942181E+09  0.1293750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.7728896E+05  0.5751736E+09  0.1343750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.7767924E+05  0.5573398E+09  0.1393750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.7805256E+05  0.5406238E+09  0.1443750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.7840219E+05  0.5248682E+09  0.1493750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.7870339E+05  0.5098196E+09  0.1543750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.7893636E+05  0.4952870E+09  0.1593750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.7912759E+05  0.4813846E+09  0.1643750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.7928724E+05  0.4681166E+09  0.1693750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.7943353E+05  0.4555328E+09  0.1743750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.7956416E+05  0.4435632E+09  0.1793750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.7968783E+05  0.4322052E+09  0.1843750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.7980687E+05  0.4214224E+09  0.1893750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.7991880E+05  0.4111578E+09  0.1943750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.8002490E+05  0.4013788E+09  0.1993750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.8012326E+05  0.3920404E+09  0.2043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.8020842E+05  0.3830850E+09  0.2093750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.8029036E+05  0.3745323E+09  0.2143750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.8035478E+05  0.3662896E+09  0.2193750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.8041486E+05  0.3583949E+09  0.2243750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.8046993E+05  0.3508226E+09  0.2293750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.8051939E+05  0.3435494E+09  0.2343750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  110            0.6300000E+03  0.8003744E+05                                                           Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1
  0.1081096E+04  0.1729753E+10  0.6250000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=1
  0.2162157E+04  0.1729726E+10  0.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=2
  0.3243178E+04  0.1729695E+10  0.1875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=3
  0.4324137E+04  0.1729655E+10  0.2500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=4
  0.5404939E+04  0.1729580E+10  0.3125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=5
  0.6484713E+04  0.1729257E+10  0.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=6
  0.7562480E+04  0.1728567E+10  0.4375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=7
  0.8637698E+04  0.1727540E+10  0.5000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=8
  0.9710078E+04  0.1726236E+10  0.5625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=9
  0.1077946E+05  0.1724714E+10  0.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=10
  0.1184575E+05  0.1723019E+10  0.6875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=11
  0.1184575E+05  0.1579434E+10  0.7500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=12
  0.1184575E+05  0.1457939E+10  0.8125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=13
  0.1243828E+05  0.1421518E+10  0.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=14
  0.1312576E+05  0.1400081E+10  0.9375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=15
  0.1380696E+05  0.1380696E+10  0.1000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=16
  0.1448276E+05  0.1363083E+10  0.1062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=17
  0.1515397E+05  0.1347019E+10  0.1125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=18
  0.1582134E+05  0.1332323E+10  0.1187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=19
  0.1648557E+05  0.1318846E+10  0.1250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=20
  0.1714730E+05  0.1306461E+10  0.1312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=21
  0.1780606E+05  0.1294986E+10  0.1375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=22
  0.1846278E+05  0.1284367E+10  0.1437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=23
  0.1911789E+05  0.1274526E+10  0.1500000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=24
  0.1977070E+05  0.1265325E+10  0.1562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=25
  0.2042248E+05  0.1256768E+10  0.1625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=26
  0.2107236E+05  0.1248732E+10  0.1687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=27
  0.2172114E+05  0.1241208E+10  0.1750000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=28
  0.2236893E+05  0.1234148E+10  0.1812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=29
  0.2301506E+05  0.1227470E+10  0.1875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=30
  0.2366062E+05  0.1221193E+10  0.1937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=31
  0.2430515E+05  0.1215258E+10  0.2000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=32
  0.2494831E+05  0.1209615E+10  0.2062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=33
  0.2559091E+05  0.1204278E+10  0.2125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=34
  0.2623294E+05  0.1199220E+10  0.2187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=35
  0.2687353E+05  0.1194379E+10  0.2250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=36
  0.2751335E+05  0.1189766E+10  0.2312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=37
  0.2815261E+05  0.1185373E+10  0.2375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=38
  0.2879130E+05  0.1181182E+10  0.2437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=39
  0.3006580E+05  0.1173300E+10  0.2562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=40
  0.3133751E+05  0.1166047E+10  0.2687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=41
  0.3260697E+05  0.1159359E+10  0.2812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=42
  0.3387305E+05  0.1153125E+10  0.2937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=43
  0.3513666E+05  0.1147319E+10  0.3062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=44
  0.3639799E+05  0.1141898E+10  0.3187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=45
  0.3765704E+05  0.1136816E+10  0.3312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=46
  0.3891288E+05  0.1132011E+10  0.3437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=47
  0.4016641E+05  0.1127478E+10  0.3562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=48
  0.4141763E+05  0.1123190E+10  0.3687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=49
  0.4266654E+05  0.1119122E+10  0.3812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=50
  0.4391310E+05  0.1115253E+10  0.3937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=51
  0.4515710E+05  0.1111559E+10  0.4062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=52
  0.4639838E+05  0.1108021E+10  0.4187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=53
  0.4763731E+05  0.1104633E+10  0.4312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=54
  0.4887385E+05  0.1101383E+10  0.4437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=55
  0.5010800E+05  0.1098258E+10  0.4562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=56
  0.5131243E+05  0.1094665E+10  0.4687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=57
  0.5239405E+05  0.1088707E+10  0.4812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=58
  0.5338162E+05  0.1081147E+10  0.4937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=59
  0.5431604E+05  0.1072909E+10  0.5062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=60
  0.5519942E+05  0.1064085E+10  0.5187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=61
  0.5604781E+05  0.1055018E+10  0.5312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=62
  0.5686444E+05  0.1045783E+10  0.5437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=63
  0.5765065E+05  0.1036416E+10  0.5562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=64
  0.5841316E+05  0.1027045E+10  0.5687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=65
  0.5915301E+05  0.1017686E+10  0.5812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=66
  0.5987280E+05  0.1008384E+10  0.5937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=67
  0.6057472E+05  0.9991707E+09  0.6062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=68
  0.6126034E+05  0.9900662E+09  0.6187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=69
  0.6191983E+05  0.9809082E+09  0.6312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=70
  0.6254825E+05  0.9716232E+09  0.6437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=71
  0.6314269E+05  0.9621743E+09  0.6562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=72
  0.6371823E+05  0.9527960E+09  0.6687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=73
  0.6427292E+05  0.9434557E+09  0.6812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=74
  0.6481229E+05  0.9342312E+09  0.6937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=75
  0.6533744E+05  0.9251319E+09  0.7062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=76
  0.6584657E+05  0.9161262E+09  0.7187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=77
  0.6634693E+05  0.9073084E+09  0.7312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=78
  0.6683456E+05  0.8986159E+09  0.7437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=79
  0.6868900E+05  0.8653733E+09  0.7937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=80
  0.7040722E+05  0.8344560E+09  0.8437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=81
  0.7178040E+05  0.8031373E+09  0.8937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=82
  0.7293535E+05  0.7728249E+09  0.9437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=83
  0.7382584E+05  0.7429015E+09  0.9937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=84
  0.7465164E+05  0.7152253E+09  0.1043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=85
  0.7542885E+05  0.6896352E+09  0.1093750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=86
  0.7608741E+05  0.6652451E+09  0.1143750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=87
  0.7659155E+05  0.6416046E+09  0.1193750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=88
  0.7705259E+05  0.6195183E+09  0.1243750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=89
  0.7748684E+05  0.5989321E+09  0.1293750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=90
  0.7789411E+05  0.5796771E+09  0.1343750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=91
  0.7828290E+05  0.5616711E+09  0.1393750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=92
  0.7865260E+05  0.5447799E+09  0.1443750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=93
  0.7900821E+05  0.5289252E+09  0.1493750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=94
  0.7932816E+05  0.5138666E+09  0.1543750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=95
  0.7956985E+05  0.4992618E+09  0.1593750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=96
  0.7974862E+05  0.4851627E+09  0.1643750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=97
  0.7990444E+05  0.4717605E+09  0.1693750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=98
  0.8004223E+05  0.4590235E+09  0.1743750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=99
  0.8017257E+05  0.4469551E+09  0.1793750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=100
  0.8029711E+05  0.4355097E+09  0.1843750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=101
  0.8041324E+05  0.4246244E+09  0.1893750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=102
  0.8052348E+05  0.4142687E+09  0.1943750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=103
  0.8062329E+05  0.4043802E+09  0.1993750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=104
  0.8071064E+05  0.3949145E+09  0.2043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=105
  0.8079238E+05  0.3858740E+09  0.2093750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=106
  0.8085658E+05  0.3771735E+09  0.2143750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=107
  0.8091850E+05  0.3688592E+09  0.2193750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=108
  0.8097382E+05  0.3608861E+09  0.2243750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=109
  0.8102041E+05  0.3532225E+09  0.2293750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=110
  108            0.8775000E+03  0.8188473E+05                                                           Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1
  0.1072903E+04  0.1716645E+10  0.6250000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=1
  0.2145766E+04  0.1716613E+10  0.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=2
  0.3218588E+04  0.1716580E+10  0.1875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=3
  0.4291348E+04  0.1716539E+10  0.2500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=4
  0.5364026E+04  0.1716488E+10  0.3125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=5
  0.6436602E+04  0.1716427E+10  0.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=6
  0.7508907E+04  0.1716322E+10  0.4375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=7
  0.8580149E+04  0.1716030E+10  0.5000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=8
  0.9649572E+04  0.1715479E+10  0.5625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=9
  0.1071669E+05  0.1714670E+10  0.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=10
  0.1178118E+05  0.1713626E+10  0.6875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=11
  0.1284285E+05  0.1712380E+10  0.7500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=12
  0.1390157E+05  0.1710962E+10  0.8125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=13
  0.1390157E+05  0.1588751E+10  0.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=14
  0.1405043E+05  0.1498712E+10  0.9375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=15
  0.1476817E+05  0.1476817E+10  0.1000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=16
  0.1547545E+05  0.1456513E+10  0.1062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=17
  0.1617420E+05  0.1437707E+10  0.1125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=18
  0.1686600E+05  0.1420295E+10  0.1187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=19
  0.1755155E+05  0.1404124E+10  0.1250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=20
  0.1823167E+05  0.1389080E+10  0.1312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=21
  0.1890717E+05  0.1375067E+10  0.1375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=22
  0.1957881E+05  0.1362004E+10  0.1437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=23
  0.2024609E+05  0.1349739E+10  0.1500000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=24
  0.2091024E+05  0.1338255E+10  0.1562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=25
  0.2157220E+05  0.1327520E+10  0.1625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=26
  0.2223058E+05  0.1317368E+10  0.1687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=27
  0.2288728E+05  0.1307845E+10  0.1750000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=28
  0.2354143E+05  0.1298837E+10  0.1812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=29
  0.2419400E+05  0.1290347E+10  0.1875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=30
  0.2484425E+05  0.1282284E+10  0.1937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=31
  0.2549369E+05  0.1274685E+10  0.2000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=32
  0.2614037E+05  0.1267412E+10  0.2062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=33
  0.2678644E+05  0.1260539E+10  0.2125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=34
  0.2743099E+05  0.1253988E+10  0.2187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=35
  0.2807380E+05  0.1247725E+10  0.2250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=36
  0.2871602E+05  0.1241774E+10  0.2312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=37
  0.2935697E+05  0.1236083E+10  0.2375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=38
  0.2999625E+05  0.1230615E+10  0.2437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=39
  0.3127301E+05  0.1220410E+10  0.2562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=40
  0.3254496E+05  0.1210975E+10  0.2687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=41
  0.3381414E+05  0.1202280E+10  0.2812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=42
  0.3507939E+05  0.1194192E+10  0.2937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=43
  0.3634148E+05  0.1186661E+10  0.3062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=44
  0.3760117E+05  0.1179645E+10  0.3187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=45
  0.3885666E+05  0.1173031E+10  0.3312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=46
  0.4010964E+05  0.1166826E+10  0.3437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=47
  0.4136020E+05  0.1160988E+10  0.3562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=48
  0.4260765E+05  0.1155462E+10  0.3687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=49
  0.4385188E+05  0.1150213E+10  0.3812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=50
  0.4509367E+05  0.1145236E+10  0.3937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=51
  0.4633302E+05  0.1140505E+10  0.4062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=52
  0.4756990E+05  0.1135997E+10  0.4187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=53
  0.4880346E+05  0.1131674E+10  0.4312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=54
  0.5003435E+05  0.1127535E+10  0.4437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=55
  0.5126275E+05  0.1123567E+10  0.4562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=56
  0.5248864E+05  0.1119758E+10  0.4687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=57
  0.5371101E+05  0.1116073E+10  0.4812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=58
  0.5481308E+05  0.1110138E+10  0.4937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=59
  0.5582542E+05  0.1102724E+10  0.5062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=60
  0.5676870E+05  0.1094336E+10  0.5187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=61
  0.5766863E+05  0.1085527E+10  0.5312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=62
  0.5852958E+05  0.1076406E+10  0.5437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=63
  0.5935567E+05  0.1067068E+10  0.5562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=64
  0.6015397E+05  0.1057652E+10  0.5687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=65
  0.6092616E+05  0.1048192E+10  0.5812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=66
  0.6167532E+05  0.1038742E+10  0.5937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=67
  0.6237382E+05  0.1028846E+10  0.6062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=68
  0.6303719E+05  0.1018783E+10  0.6187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=69
  0.6367188E+05  0.1008663E+10  0.6312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=70
  0.6427844E+05  0.9985000E+09  0.6437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=71
  0.6486286E+05  0.9883865E+09  0.6562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=72
  0.6543103E+05  0.9784079E+09  0.6687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=73
  0.6597846E+05  0.9684911E+09  0.6812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=74
  0.6651386E+05  0.9587583E+09  0.6937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=75
  0.6703434E+05  0.9491588E+09  0.7062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=76
  0.6754147E+05  0.9397074E+09  0.7187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=77
  0.6803636E+05  0.9304117E+09  0.7312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=78
  0.6852167E+05  0.9212998E+09  0.7437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=79
  0.7036271E+05  0.8864594E+09  0.7937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=80
  0.7207668E+05  0.8542422E+09  0.8437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=81
  0.7359592E+05  0.8234508E+09  0.8937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=82
  0.7481717E+05  0.7927647E+09  0.9437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=83
  0.7581028E+05  0.7628707E+09  0.9937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=84
  0.7663180E+05  0.7341969E+09  0.1043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=85
  0.7739785E+05  0.7076375E+09  0.1093750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=86
  0.7812029E+05  0.6830189E+09  0.1143750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=87
  0.7871599E+05  0.6594010E+09  0.1193750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=88
  0.7918180E+05  0.6366376E+09  0.1243750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=89
  0.7960918E+05  0.6153367E+09  0.1293750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=90
  0.8001473E+05  0.5954585E+09  0.1343750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=91
  0.8039947E+05  0.5768572E+09  0.1393750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=92
  0.8076393E+05  0.5594038E+09  0.1443750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=93
  0.8109054E+05  0.5428655E+09  0.1493750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=94
  0.8138056E+05  0.5271615E+09  0.1543750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=95
  0.8164089E+05  0.5122566E+09  0.1593750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=96
  0.8186039E+05  0.4980100E+09  0.1643750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=97
  0.8203435E+05  0.4843357E+09  0.1693750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=98
  0.8217344E+05  0.4712455E+09  0.1743750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=99
  0.8229799E+05  0.4588041E+09  0.1793750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=100
  0.8240306E+05  0.4469318E+09  0.1843750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=101
  0.8249962E+05  0.4356416E+09  0.1893750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=102
  0.8257513E+05  0.4248238E+09  0.1943750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=103
  0.8264393E+05  0.4145150E+09  0.1993750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=104
  0.8270277E+05  0.4046619E+09  0.2043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=105
  0.8275566E+05  0.3952509E+09  0.2093750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=106
  0.8280362E+05  0.3862559E+09  0.2143750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=107
  0.8284842E+05  0.3776566E+09  0.2193750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=108
  120            0.5625000E+03  0.3072026E+05                                                           Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 2
  0.4517688E+03  0.7228301E+09  0.6250000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=1
  0.9035042E+03  0.7228034E+09  0.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=2
  0.1355214E+04  0.7227807E+09  0.1875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=3
  0.1806884E+04  0.7227538E+09  0.2500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=4
  0.2258503E+04  0.7227210E+09  0.3125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=5
  0.2710057E+04  0.7226819E+09  0.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=6
  0.3161532E+04  0.7226359E+09  0.4375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=7
  0.3612764E+04  0.7225527E+09  0.5000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=8
  0.4063302E+04  0.7223648E+09  0.5625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=9
  0.4512782E+04  0.7220452E+09  0.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=10
  0.4960961E+04  0.7215943E+09  0.6875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=11
  0.5407671E+04  0.7210228E+09  0.7500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=12
  0.5852801E+04  0.7203447E+09  0.8125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=13
  0.6296279E+04  0.7195747E+09  0.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=14
  0.6738052E+04  0.7187256E+09  0.9375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=15
  0.6738052E+04  0.6738052E+09  0.1000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=16
  0.6738052E+04  0.6341696E+09  0.1062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=17
  0.6738052E+04  0.5989380E+09  0.1125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=18
  0.6738052E+04  0.5674149E+09  0.1187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=19
  0.6738052E+04  0.5390442E+09  0.1250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=20
  0.6917917E+04  0.5270794E+09  0.1312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=21
  0.7104306E+04  0.5166768E+09  0.1375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=22
  0.7286559E+04  0.5068911E+09  0.1437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=23
  0.7465174E+04  0.4976783E+09  0.1500000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=24
  0.7640457E+04  0.4889892E+09  0.1562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=25
  0.7812323E+04  0.4807583E+09  0.1625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=26
  0.7981692E+04  0.4729892E+09  0.1687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=27
  0.8148993E+04  0.4656567E+09  0.1750000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=28
  0.8313944E+04  0.4587003E+09  0.1812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=29
  0.8476610E+04  0.4520859E+09  0.1875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=30
  0.8638180E+04  0.4458415E+09  0.1937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=31
  0.8797213E+04  0.4398607E+09  0.2000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=32
  0.8955454E+04  0.4342038E+09  0.2062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=33
  0.9111739E+04  0.4287877E+09  0.2125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=34
  0.9267351E+04  0.4236503E+09  0.2187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=35
  0.9421143E+04  0.4187175E+09  0.2250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=36
  0.9574761E+04  0.4140437E+09  0.2312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=37
  0.9726358E+04  0.4095309E+09  0.2375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=38
  0.9877753E+04  0.4052412E+09  0.2437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=39
  0.1017753E+05  0.3971719E+09  0.2562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=40
  0.1047471E+05  0.3897566E+09  0.2687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=41
  0.1076906E+05  0.3828998E+09  0.2812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=42
  0.1106065E+05  0.3765328E+09  0.2937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=43
  0.1135077E+05  0.3706374E+09  0.3062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=44
  0.1163795E+05  0.3651121E+09  0.3187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=45
  0.1192420E+05  0.3599758E+09  0.3312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=46
  0.1220806E+05  0.3551435E+09  0.3437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=47
  0.1249078E+05  0.3506185E+09  0.3562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=48
  0.1277227E+05  0.3463668E+09  0.3687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=49
  0.1305180E+05  0.3423423E+09  0.3812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=50
  0.1333071E+05  0.3385577E+09  0.3937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=51
  0.1360836E+05  0.3349749E+09  0.4062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=52
  0.1388438E+05  0.3315673E+09  0.4187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=53
  0.1415980E+05  0.3283432E+09  0.4312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=54
  0.1443460E+05  0.3252868E+09  0.4437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=55
  0.1470761E+05  0.3223586E+09  0.4562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=56
  0.1497983E+05  0.3195698E+09  0.4687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=57
  0.1525144E+05  0.3169131E+09  0.4812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=58
  0.1552244E+05  0.3143786E+09  0.4937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=59
  0.1579228E+05  0.3119463E+09  0.5062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=60
  0.1606097E+05  0.3096091E+09  0.5187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=61
  0.1632906E+05  0.3073705E+09  0.5312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=62
  0.1659653E+05  0.3052235E+09  0.5437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=63
  0.1686338E+05  0.3031619E+09  0.5562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=64
  0.1712962E+05  0.3011801E+09  0.5687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=65
  0.1739448E+05  0.2992599E+09  0.5812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=66
  0.1765866E+05  0.2974091E+09  0.5937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=67
  0.1792223E+05  0.2956244E+09  0.6062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=68
  0.1818517E+05  0.2939017E+09  0.6187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=69
  0.1844748E+05  0.2922373E+09  0.6312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=70
  0.1870917E+05  0.2906278E+09  0.6437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=71
  0.1897021E+05  0.2890699E+09  0.6562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=72
  0.1923043E+05  0.2875578E+09  0.6687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=73
  0.1948964E+05  0.2860864E+09  0.6812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=74
  0.1974822E+05  0.2846590E+09  0.6937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=75
  0.2000615E+05  0.2832730E+09  0.7062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=76
  0.2026345E+05  0.2819262E+09  0.7187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=77
  0.2052009E+05  0.2806167E+09  0.7312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=78
  0.2077609E+05  0.2793423E+09  0.7437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=79
  0.2179343E+05  0.2745628E+09  0.7937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=80
  0.2279900E+05  0.2702104E+09  0.8437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=81
  0.2379326E+05  0.2662183E+09  0.8937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=82
  0.2471862E+05  0.2619191E+09  0.9437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=83
  0.2544501E+05  0.2560504E+09  0.9937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=84
  0.2604334E+05  0.2495170E+09  0.1043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=85
  0.2650205E+05  0.2423044E+09  0.1093750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=86
  0.2695449E+05  0.2356677E+09  0.1143750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=87
  0.2739841E+05  0.2295155E+09  0.1193750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=88
  0.2775790E+05  0.2231791E+09  0.1243750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=89
  0.2802011E+05  0.2165805E+09  0.1293750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=90
  0.2826852E+05  0.2103704E+09  0.1343750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=91
  0.2850890E+05  0.2045481E+09  0.1393750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=92
  0.2874457E+05  0.1990966E+09  0.1443750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=93
  0.2897590E+05  0.1939809E+09  0.1493750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=94
  0.2920318E+05  0.1891704E+09  0.1543750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=95
  0.2942184E+05  0.1846076E+09  0.1593750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=96
  0.2960930E+05  0.1801326E+09  0.1643750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=97
  0.2975255E+05  0.1756608E+09  0.1693750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=98
  0.2986544E+05  0.1712713E+09  0.1743750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=99
  0.2997036E+05  0.1670821E+09  0.1793750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=100
  0.3007147E+05  0.1630995E+09  0.1843750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=101
  0.3017044E+05  0.1593159E+09  0.1893750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=102
  0.3026749E+05  0.1557170E+09  0.1943750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=103
  0.3036309E+05  0.1522913E+09  0.1993750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=104
  0.3045551E+05  0.1490178E+09  0.2043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=105
  0.3054051E+05  0.1458651E+09  0.2093750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=106
  0.3062399E+05  0.1428524E+09  0.2143750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=107
  0.3069597E+05  0.1399247E+09  0.2193750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=108
  0.3076657E+05  0.1371212E+09  0.2243750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=109
  0.3083313E+05  0.1344224E+09  0.2293750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=110
  0.3089443E+05  0.1318162E+09  0.2343750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=111
  0.3095500E+05  0.1293159E+09  0.2393750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=112
  0.3101449E+05  0.1269135E+09  0.2443750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=113
  0.3107266E+05  0.1246021E+09  0.2493750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=114
  0.3112576E+05  0.1223617E+09  0.2543750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=115
  0.3117583E+05  0.1201960E+09  0.2593750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=116
  0.3121844E+05  0.1180839E+09  0.2643750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=117
  0.3125280E+05  0.1160197E+09  0.2693750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=118
  0.3128487E+05  0.1140223E+09  0.2743750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=119
  0.3128487E+05  0.1027840E+09  0.3043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=120
  120            0.6300000E+03  0.3126224E+05                                                           Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 2
  0.4495303E+03  0.7192485E+09  0.6250000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=1
  0.8990246E+03  0.7192197E+09  0.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=2
  0.1348493E+04  0.7191962E+09  0.1875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=3
  0.1797922E+04  0.7191688E+09  0.2500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=4
  0.2247299E+04  0.7191357E+09  0.3125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=5
  0.2696611E+04  0.7190963E+09  0.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=6
  0.3145845E+04  0.7190503E+09  0.4375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=7
  0.3594983E+04  0.7189965E+09  0.5000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=8
  0.4043826E+04  0.7189025E+09  0.5625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=9
  0.4491961E+04  0.7187138E+09  0.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=10
  0.4939059E+04  0.7184086E+09  0.6875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=11
  0.5384891E+04  0.7179854E+09  0.7500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=12
  0.5829295E+04  0.7174517E+09  0.8125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=13
  0.6272157E+04  0.7168180E+09  0.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=14
  0.6713398E+04  0.7160958E+09  0.9375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=15
  0.7152964E+04  0.7152964E+09  0.1000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=16
  0.7152964E+04  0.6732201E+09  0.1062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=17
  0.7152964E+04  0.6358190E+09  0.1125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=18
  0.7152964E+04  0.6023549E+09  0.1187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=19
  0.7152964E+04  0.5722371E+09  0.1250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=20
  0.7228871E+04  0.5507712E+09  0.1312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=21
  0.7426203E+04  0.5400875E+09  0.1375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=22
  0.7618660E+04  0.5299938E+09  0.1437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=23
  0.7806610E+04  0.5204407E+09  0.1500000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=24
  0.7990523E+04  0.5113935E+09  0.1562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=25
  0.8170896E+04  0.5028243E+09  0.1625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=26
  0.8348205E+04  0.4947085E+09  0.1687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=27
  0.8522007E+04  0.4869718E+09  0.1750000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=28
  0.8693157E+04  0.4796225E+09  0.1812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=29
  0.8862340E+04  0.4726581E+09  0.1875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=30
  0.9029049E+04  0.4660154E+09  0.1937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=31
  0.9193532E+04  0.4596766E+09  0.2000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=32
  0.9356913E+04  0.4536685E+09  0.2062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=33
  0.9517476E+04  0.4478812E+09  0.2125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=34
  0.9677584E+04  0.4424038E+09  0.2187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=35
  0.9835122E+04  0.4371165E+09  0.2250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=36
  0.9992473E+04  0.4321069E+09  0.2312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=37
  0.1014736E+05  0.4272575E+09  0.2375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=38
  0.1030201E+05  0.4226464E+09  0.2437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=39
  0.1060727E+05  0.4139421E+09  0.2562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=40
  0.1090910E+05  0.4059201E+09  0.2687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=41
  0.1120822E+05  0.3985144E+09  0.2812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=42
  0.1150365E+05  0.3916136E+09  0.2937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=43
  0.1179692E+05  0.3852054E+09  0.3062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=44
  0.1208788E+05  0.3792275E+09  0.3187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=45
  0.1237637E+05  0.3736264E+09  0.3312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=46
  0.1266315E+05  0.3683827E+09  0.3437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=47
  0.1294799E+05  0.3634523E+09  0.3562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=48
  0.1323094E+05  0.3588052E+09  0.3687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=49
  0.1351311E+05  0.3544422E+09  0.3812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=50
  0.1379258E+05  0.3502878E+09  0.3937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=51
  0.1407141E+05  0.3463731E+09  0.4062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=52
  0.1434924E+05  0.3426685E+09  0.4187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=53
  0.1462492E+05  0.3391285E+09  0.4312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=54
  0.1489995E+05  0.3357735E+09  0.4437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=55
  0.1517433E+05  0.3325881E+09  0.4562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=56
  0.1544691E+05  0.3295342E+09  0.4687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=57
  0.1571847E+05  0.3266175E+09  0.4812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=58
  0.1598938E+05  0.3238355E+09  0.4937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=59
  0.1625965E+05  0.3211782E+09  0.5062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=60
  0.1652857E+05  0.3186230E+09  0.5187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=61
  0.1679629E+05  0.3161655E+09  0.5312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=62
  0.1706338E+05  0.3138093E+09  0.5437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=63
  0.1732983E+05  0.3115474E+09  0.5562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=64
  0.1759562E+05  0.3093736E+09  0.5687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=65
  0.1786048E+05  0.3072771E+09  0.5812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=66
  0.1812400E+05  0.3052464E+09  0.5937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=67
  0.1838688E+05  0.3032888E+09  0.6062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=68
  0.1864911E+05  0.3013998E+09  0.6187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=69
  0.1891069E+05  0.2995753E+09  0.6312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=70
  0.1917161E+05  0.2978114E+09  0.6437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=71
  0.1943187E+05  0.2961046E+09  0.6562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=72
  0.1969119E+05  0.2944477E+09  0.6687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=73
  0.1994941E+05  0.2928354E+09  0.6812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=74
  0.2020698E+05  0.2912718E+09  0.6937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=75
  0.2046388E+05  0.2897540E+09  0.7062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=76
  0.2072011E+05  0.2882798E+09  0.7187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=77
  0.2097566E+05  0.2868466E+09  0.7312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=78
  0.2123053E+05  0.2854526E+09  0.7437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=79
  0.2224286E+05  0.2802250E+09  0.7937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=80
  0.2324251E+05  0.2754667E+09  0.8437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=81
  0.2423071E+05  0.2711129E+09  0.8937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=82
  0.2518660E+05  0.2668779E+09  0.9437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=83
  0.2594194E+05  0.2610510E+09  0.9937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=84
  0.2658729E+05  0.2547285E+09  0.1043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=85
  0.2706200E+05  0.2474240E+09  0.1093750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=86
  0.2751123E+05  0.2405353E+09  0.1143750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=87
  0.2795129E+05  0.2341469E+09  0.1193750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=88
  0.2835419E+05  0.2279734E+09  0.1243750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=89
  0.2863793E+05  0.2213560E+09  0.1293750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=90
  0.2888203E+05  0.2149360E+09  0.1343750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=91
  0.2911997E+05  0.2089325E+09  0.1393750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=92
  0.2935324E+05  0.2033125E+09  0.1443750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=93
  0.2958209E+05  0.1980391E+09  0.1493750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=94
  0.2980426E+05  0.1930640E+09  0.1543750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=95
  0.3002266E+05  0.1883775E+09  0.1593750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=96
  0.3022775E+05  0.1838950E+09  0.1643750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=97
  0.3039727E+05  0.1794673E+09  0.1693750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=98
  0.3052620E+05  0.1750606E+09  0.1743750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=99
  0.3063111E+05  0.1707658E+09  0.1793750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=100
  0.3073127E+05  0.1666781E+09  0.1843750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=101
  0.3082941E+05  0.1627956E+09  0.1893750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=102
  0.3092616E+05  0.1591057E+09  0.1943750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=103
  0.3101491E+05  0.1555607E+09  0.1993750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=104
  0.3109965E+05  0.1521696E+09  0.2043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=105
  0.3117580E+05  0.1488993E+09  0.2093750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=106
  0.3124703E+05  0.1457587E+09  0.2143750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=107
  0.3131534E+05  0.1427480E+09  0.2193750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=108
  0.3137683E+05  0.1398410E+09  0.2243750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=109
  0.3143750E+05  0.1370572E+09  0.2293750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=110
  0.3149686E+05  0.1343866E+09  0.2343750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=111
  0.3155498E+05  0.1318224E+09  0.2393750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=112
  0.3161242E+05  0.1293603E+09  0.2443750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=113
  0.3166781E+05  0.1269887E+09  0.2493750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=114
  0.3172200E+05  0.1247056E+09  0.2543750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=115
  0.3177459E+05  0.1225045E+09  0.2593750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=116
  0.3181559E+05  0.1203426E+09  0.2643750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=117
  0.3185484E+05  0.1182546E+09  0.2693750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=118
  0.3188547E+05  0.1162113E+09  0.2743750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=119
  0.3188547E+05  0.1047572E+09  0.3043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=120
  116            0.8775000E+03  0.3315814E+05                                                           Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 2
  0.4412204E+03  0.7059527E+09  0.6250000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=1
  0.8823952E+03  0.7059162E+09  0.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=2
  0.1323543E+04  0.7058899E+09  0.1875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=3
  0.1764652E+04  0.7058608E+09  0.2500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=4
  0.2205707E+04  0.7058263E+09  0.3125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=5
  0.2646696E+04  0.7057856E+09  0.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=6
  0.3087605E+04  0.7057383E+09  0.4375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=7
  0.3528421E+04  0.7056842E+09  0.5000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=8
  0.3969131E+04  0.7056233E+09  0.5625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=9
  0.4409721E+04  0.7055554E+09  0.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=10
  0.4849133E+04  0.7053285E+09  0.6875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=11
  0.5270906E+04  0.7027875E+09  0.7500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=12
  0.5665381E+04  0.6972777E+09  0.8125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=13
  0.6035032E+04  0.6897180E+09  0.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=14
  0.6381486E+04  0.6806918E+09  0.9375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=15
  0.6708233E+04  0.6708233E+09  0.1000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=16
  0.7016586E+04  0.6603846E+09  0.1062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=17
  0.7308347E+04  0.6496309E+09  0.1125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=18
  0.7585790E+04  0.6388033E+09  0.1187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=19
  0.7851717E+04  0.6281374E+09  0.1250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=20
  0.8106962E+04  0.6176733E+09  0.1312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=21
  0.8352478E+04  0.6074529E+09  0.1375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=22
  0.8588774E+04  0.5974799E+09  0.1437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=23
  0.8817529E+04  0.5878352E+09  0.1500000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=24
  0.9039311E+04  0.5785159E+09  0.1562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=25
  0.9254687E+04  0.5695192E+09  0.1625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=26
  0.9464215E+04  0.5608423E+09  0.1687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=27
  0.9668445E+04  0.5524826E+09  0.1750000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=28
  0.9868027E+04  0.5444429E+09  0.1812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=29
  0.1006360E+05  0.5367251E+09  0.1875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=30
  0.1025569E+05  0.5293260E+09  0.1937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=31
  0.1044445E+05  0.5222226E+09  0.2000000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=32
  0.1062916E+05  0.5153531E+09  0.2062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=33
  0.1081137E+05  0.5087704E+09  0.2125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=34
  0.1099123E+05  0.5024562E+09  0.2187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=35
  0.1116734E+05  0.4963264E+09  0.2250000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=36
  0.1134205E+05  0.4904670E+09  0.2312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=37
  0.1151379E+05  0.4847913E+09  0.2375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=38
  0.1168387E+05  0.4793381E+09  0.2437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=39
  0.1201800E+05  0.4689951E+09  0.2562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=40
  0.1234542E+05  0.4593643E+09  0.2687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=41
  0.1266693E+05  0.4503796E+09  0.2812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=42
  0.1298215E+05  0.4419456E+09  0.2937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=43
  0.1329286E+05  0.4340525E+09  0.3062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=44
  0.1359985E+05  0.4266619E+09  0.3187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=45
  0.1390260E+05  0.4197010E+09  0.3312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=46
  0.1420145E+05  0.4131331E+09  0.3437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=47
  0.1449823E+05  0.4069678E+09  0.3562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=48
  0.1479051E+05  0.4010984E+09  0.3687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=49
  0.1508182E+05  0.3955887E+09  0.3812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=50
  0.1536902E+05  0.3903243E+09  0.3937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=51
  0.1565543E+05  0.3853643E+09  0.4062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=52
  0.1593869E+05  0.3806255E+09  0.4187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=53
  0.1622056E+05  0.3761288E+09  0.4312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=54
  0.1650091E+05  0.3718514E+09  0.4437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=55
  0.1677848E+05  0.3677475E+09  0.4562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=56
  0.1705528E+05  0.3638459E+09  0.4687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=57
  0.1733041E+05  0.3601125E+09  0.4812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=58
  0.1760322E+05  0.3565209E+09  0.4937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=59
  0.1787526E+05  0.3530916E+09  0.5062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=60
  0.1814653E+05  0.3498126E+09  0.5187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=61
  0.1841499E+05  0.3466350E+09  0.5312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=62
  0.1868263E+05  0.3435885E+09  0.5437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=63
  0.1894950E+05  0.3406652E+09  0.5562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=64
  0.1921560E+05  0.3378568E+09  0.5687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=65
  0.1947925E+05  0.3351269E+09  0.5812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=66
  0.1974206E+05  0.3324979E+09  0.5937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=67
  0.2000411E+05  0.3299647E+09  0.6062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=68
  0.2026539E+05  0.3275214E+09  0.6187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=69
  0.2052575E+05  0.3251604E+09  0.6312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=70
  0.2078404E+05  0.3228589E+09  0.6437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=71
  0.2104158E+05  0.3206335E+09  0.6562500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=72
  0.2129834E+05  0.3184798E+09  0.6687500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=73
  0.2155432E+05  0.3163937E+09  0.6812500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=74
  0.2180952E+05  0.3143715E+09  0.6937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=75
  0.2206389E+05  0.3124090E+09  0.7062500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=76
  0.2231640E+05  0.3104890E+09  0.7187500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=77
  0.2256813E+05  0.3086240E+09  0.7312500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=78
  0.2281908E+05  0.3068112E+09  0.7437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=79
  0.2381489E+05  0.3000301E+09  0.7937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=80
  0.2479522E+05  0.2938692E+09  0.8437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=81
  0.2576164E+05  0.2882422E+09  0.8937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=82
  0.2671441E+05  0.2830666E+09  0.9437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=83
  0.2762827E+05  0.2780203E+09  0.9937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=84
  0.2835210E+05  0.2716369E+09  0.1043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=85
  0.2898571E+05  0.2650122E+09  0.1093750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=86
  0.2945250E+05  0.2575082E+09  0.1143750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=87
  0.2987808E+05  0.2502876E+09  0.1193750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=88
  0.3029462E+05  0.2435748E+09  0.1243750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=89
  0.3069561E+05  0.2372607E+09  0.1293750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=90
  0.3101373E+05  0.2307999E+09  0.1343750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=91
  0.3125141E+05  0.2242254E+09  0.1393750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=92
  0.3147508E+05  0.2180092E+09  0.1443750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=93
  0.3169146E+05  0.2121604E+09  0.1493750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=94
  0.3190421E+05  0.2066670E+09  0.1543750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=95
  0.3211371E+05  0.2014978E+09  0.1593750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=96
  0.3231938E+05  0.1966198E+09  0.1643750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=97
  0.3251851E+05  0.1919912E+09  0.1693750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=98
  0.3270597E+05  0.1875611E+09  0.1743750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=99
  0.3286775E+05  0.1832349E+09  0.1793750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=100
  0.3298528E+05  0.1789032E+09  0.1843750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=101
  0.3306869E+05  0.1746201E+09  0.1893750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=102
  0.3313392E+05  0.1704639E+09  0.1943750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=103
  0.3319478E+05  0.1664942E+09  0.1993750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=104
  0.3325408E+05  0.1627111E+09  0.2043750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=105
  0.3331233E+05  0.1591037E+09  0.2093750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=106
  0.3336773E+05  0.1556512E+09  0.2143750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=107
  0.3342221E+05  0.1523520E+09  0.2193750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=108
  0.3347153E+05  0.1491767E+09  0.2243750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=109
  0.3351561E+05  0.1461171E+09  0.2293750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=110
  0.3355865E+05  0.1431836E+09  0.2343750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=111
  0.3359192E+05  0.1403318E+09  0.2393750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=112
  0.3362295E+05  0.1375875E+09  0.2443750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=113
  0.3365273E+05  0.1349483E+09  0.2493750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=114
  0.3367595E+05  0.1323870E+09  0.2543750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=115
  0.3369772E+05  0.1299189E+09  0.2593750E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=3, CurvPnt#=116
    4                                                                           Line 6 : number of output p-y curves
  0.6000000E+02   17                                                                                    Line 7:  p-y curve depth in stiff clay w/o free water, no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for stiff clay w/o water
  0.1344000E-03  0.1186540E+03                                                                          Line 8(2): y(in), p(lb/in), for stiff clay w/o water
  0.6720000E-03  0.1774291E+03                                                                          Line 8(3): y(in), p(lb/in), for stiff clay w/o water
  0.1344000E-02  0.2110000E+03                                                                          Line 8(4): y(in), p(lb/in), for stiff clay w/o water
  0.6720000E-02  0.3155186E+03                                                                          Line 8(5): y(in), p(lb/in), for stiff clay w/o water
  0.1344000E-01  0.3752170E+03                                                                          Line 8(6): y(in), p(lb/in), for stiff clay w/o water
  0.6720000E-01  0.5610802E+03                                                                          Line 8(7): y(in), p(lb/in), for stiff clay w/o water
  0.1344000E+00  0.6672406E+03                                                                          Line 8(8): y(in), p(lb/in), for stiff clay w/o water
  0.3360000E+00  0.8390106E+03                                                                          Line 8(9): y(in), p(lb/in), for stiff clay w/o water
  0.6720000E+00  0.9977574E+03                                                                          Line 8(10): y(in), p(lb/in), for stiff clay w/o water
  0.1008000E+01  0.1104200E+04                                                                          Line 8(11): y(in), p(lb/in), for stiff clay w/o water
  0.1344000E+01  0.1186540E+04                                                                          Line 8(12): y(in), p(lb/in), for stiff clay w/o water
  0.3360000E+01  0.1491995E+04                                                                          Line 8(13): y(in), p(lb/in), for stiff clay w/o water
  0.6720000E+01  0.1774291E+04                                                                          Line 8(14): y(in), p(lb/in), for stiff clay w/o water
  0.1344000E+02  0.2110000E+04                                                                          Line 8(15): y(in), p(lb/in), for stiff clay w/o water
  0.1377600E+02  0.2110000E+04                                                                          Line 8(16): y(in), p(lb/in), for stiff clay w/o water
  0.1411200E+02  0.2110000E+04                                                                          Line 8(17): y(in), p(lb/in), for stiff clay w/o water
  0.1440000E+03   17                                                                                    Line 7:  p-y curve depth in stiff clay w/o free water with k, no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for stiff clay w/o water with k
  0.1152000E-03  0.7153953E+01                                                                          Line 8(2): y(in), p(lb/in), for stiff clay w/o water with k
  0.5760000E-03  0.3576976E+02                                                                          Line 8(3): y(in), p(lb/in), for stiff clay w/o water with k
  0.1152000E-02  0.7153953E+02                                                                          Line 8(4): y(in), p(lb/in), for stiff clay w/o water with k
  0.5760000E-02  0.3576977E+03                                                                          Line 8(5): y(in), p(lb/in), for stiff clay w/o water with k
  0.1152000E-01  0.5899262E+03                                                                          Line 8(6): y(in), p(lb/in), for stiff clay w/o water with k
  0.5760000E-01  0.8821454E+03                                                                          Line 8(7): y(in), p(lb/in), for stiff clay w/o water with k
  0.1152000E+00  0.1049054E+04                                                                          Line 8(8): y(in), p(lb/in), for stiff clay w/o water with k
  0.2880000E+00  0.1319115E+04                                                                          Line 8(9): y(in), p(lb/in), for stiff clay w/o water with k
  0.5760000E+00  0.1568701E+04                                                                          Line 8(10): y(in), p(lb/in), for stiff clay w/o water with k
  0.8640000E+00  0.1736053E+04                                                                          Line 8(11): y(in), p(lb/in), for stiff clay w/o water with k
  0.1152000E+01  0.1865510E+04                                                                          Line 8(12): y(in), p(lb/in), for stiff clay w/o water with k
  0.2880000E+01  0.2345755E+04                                                                          Line 8(13): y(in), p(lb/in), for stiff clay w/o water with k
  0.5760000E+01  0.2789589E+04                                                                          Line 8(14): y(in), p(lb/in), for stiff clay w/o water with k
  0.1152000E+02  0.3317399E+04                                                                          Line 8(15): y(in), p(lb/in), for stiff clay w/o water with k
  0.1180800E+02  0.3317399E+04                                                                          Line 8(16): y(in), p(lb/in), for stiff clay w/o water with k
  0.1209600E+02  0.3317399E+04                                                                          Line 8(17): y(in), p(lb/in), for stiff clay w/o water with k
  0.2400000E+03   17                                                                                    Line 7:  p-y curve depth in API soft clay with J, no. points on p-y curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for API soft clay
  0.2488889E-02  0.1225000E+03                                                                          Line 8(2): y(in), p(lb/in), for API soft clay
  0.1991111E-01  0.2450000E+03                                                                          Line 8(3): y(in), p(lb/in), for API soft clay
  0.6720000E-01  0.3675000E+03                                                                          Line 8(4): y(in), p(lb/in), for API soft clay
  0.1592889E+00  0.4900000E+03                                                                          Line 8(5): y(in), p(lb/in), for API soft clay
  0.3111111E+00  0.6125000E+03                                                                          Line 8(6): y(in), p(lb/in), for API soft clay
  0.5376000E+00  0.7350000E+03                                                                          Line 8(7): y(in), p(lb/in), for API soft clay
  0.8536889E+00  0.8575000E+03                                                                          Line 8(8): y(in), p(lb/in), for API soft clay
  0.1274311E+01  0.9800001E+03                                                                          Line 8(9): y(in), p(lb/in), for API soft clay
  0.1814400E+01  0.1102500E+04                                                                          Line 8(10): y(in), p(lb/in), for API soft clay
  0.2488889E+01  0.1225000E+04                                                                          Line 8(11): y(in), p(lb/in), for API soft clay
  0.3312711E+01  0.1347500E+04                                                                          Line 8(12): y(in), p(lb/in), for API soft clay
  0.4300800E+01  0.1470000E+04                                                                          Line 8(13): y(in), p(lb/in), for API soft clay
  0.5468089E+01  0.1592500E+04                                                                          Line 8(14): y(in), p(lb/in), for API soft clay
  0.6829511E+01  0.1715000E+04                                                                          Line 8(15): y(in), p(lb/in), for API soft clay
  0.8400000E+01  0.1837500E+04                                                                          Line 8(16): y(in), p(lb/in), for API soft clay
  0.8925000E+01  0.1837500E+04                                                                          Line 8(17): y(in), p(lb/in), for API soft clay
  0.4200000E+03   17                                                                                    Line 7:  p-y curve depth in stiff clay with free water, no. p-y points on curve no. 4
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for stiff clay with free water
  0.5940000E-01  0.2573155E+04                                                                          Line 8(2): y(in), p(lb/in), for stiff clay with free water
  0.1188000E+00  0.3638991E+04                                                                          Line 8(3): y(in), p(lb/in), for stiff clay with free water
  0.1782000E+00  0.4239560E+04                                                                          Line 8(4): y(in), p(lb/in), for stiff clay with free water
  0.2376000E+00  0.4629539E+04                                                                          Line 8(5): y(in), p(lb/in), for stiff clay with free water
  0.2970000E+00  0.4895898E+04                                                                          Line 8(6): y(in), p(lb/in), for stiff clay with free water
  0.3564000E+00  0.5073822E+04                                                                          Line 8(7): y(in), p(lb/in), for stiff clay with free water
  0.4158000E+00  0.5183416E+04                                                                          Line 8(8): y(in), p(lb/in), for stiff clay with free water
  0.4752000E+00  0.5237655E+04                                                                          Line 8(9): y(in), p(lb/in), for stiff clay with free water
  0.5346000E+00  0.5245560E+04                                                                          Line 8(10): y(in), p(lb/in), for stiff clay with free water
  0.5940000E+00  0.5213733E+04                                                                          Line 8(11): y(in), p(lb/in), for stiff clay with free water
  0.6534000E+00  0.5147202E+04                                                                          Line 8(12): y(in), p(lb/in), for stiff clay with free water
  0.7128000E+00  0.5049907E+04                                                                          Line 8(13): y(in), p(lb/in), for stiff clay with free water
  0.1188000E+01  0.3642608E+04                                                                          Line 8(14): y(in), p(lb/in), for stiff clay with free water
  0.1663200E+01  0.2233233E+04                                                                          Line 8(15): y(in), p(lb/in), for stiff clay with free water
  0.2138400E+01  0.8238575E+03                                                                          Line 8(16): y(in), p(lb/in), for stiff clay with free water
  0.2257200E+01  0.8238575E+03                                                                          Line 8(17): y(in), p(lb/in), for stiff clay with free water
    3  121    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.2349527E-01  0.1140000E+07  0.2025000E+05 -0.0000000E+00  0.1716641E+13              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5000000E+01  0.2236233E-01  0.1242984E+07  0.2054023E+05 -0.0000000E+00  0.1716641E+13              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1000000E+02  0.2124749E-01  0.1347375E+07  0.2081680E+05 -0.0000000E+00  0.1716632E+13              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+02  0.2015228E-01  0.1453092E+07  0.2032165E+05 -0.3024320E+03  0.1716628E+13              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2000000E+02  0.1907823E-01  0.1552495E+07  0.1903535E+05 -0.3102131E+03  0.1716625E+13              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2500000E+02  0.1802679E-01  0.1645310E+07  0.1769528E+05 -0.3176931E+03  0.1716622E+13              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.1699931E-01  0.1731272E+07  0.1630297E+05 -0.3248563E+03  0.1716620E+13              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3500000E+02  0.1599704E-01  0.1810121E+07  0.1486005E+05 -0.3316862E+03  0.1716619E+13              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4000000E+02  0.1502113E-01  0.1881608E+07  0.1336823E+05 -0.3381661E+03  0.1716617E+13              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+02  0.1407263E-01  0.1945492E+07  0.1182930E+05 -0.3442784E+03  0.1716616E+13              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5000000E+02  0.1315246E-01  0.2001541E+07  0.1024516E+05 -0.3500048E+03  0.1716615E+13              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5500000E+02  0.1226144E-01  0.2049533E+07  0.8617769E+04 -0.3553263E+03  0.1716614E+13              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.1140027E-01  0.2089256E+07  0.6949210E+04 -0.3602225E+03  0.1716614E+13              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6500000E+02  0.1056952E-01  0.2120510E+07  0.5241661E+04 -0.3646718E+03  0.1716613E+13              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7000000E+02  0.9769661E-02  0.2143104E+07  0.3497417E+04 -0.3686509E+03  0.1716613E+13              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7500000E+02  0.9001010E-02  0.2156860E+07  0.1718891E+04 -0.3721343E+03  0.1716612E+13              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8000000E+02  0.8263770E-02  0.2161614E+07 -0.9136632E+02 -0.3750938E+03  0.1716612E+13              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8500000E+02  0.7558012E-02  0.2157213E+07 -0.1930658E+04 -0.3774978E+03  0.1716612E+13              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.6883669E-02  0.2143518E+07 -0.3796115E+04 -0.3793101E+03  0.1716613E+13              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9500000E+02  0.6240545E-02  0.2120408E+07 -0.5684324E+04 -0.3804890E+03  0.1716613E+13              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1000000E+03  0.5628301E-02  0.2087777E+07 -0.7197873E+04 -0.2256965E+03  0.1716614E+13              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1050000E+03  0.5046462E-02  0.2049477E+07 -0.8299566E+04 -0.2149807E+03  0.1716614E+13              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1100000E+03  0.4494471E-02  0.2005776E+07 -0.9343773E+04 -0.2027019E+03  0.1716615E+13              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1150000E+03  0.3971691E-02  0.1956982E+07 -0.1032316E+05 -0.1890536E+03  0.1716616E+13              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.3477412E-02  0.1903437E+07 -0.1123134E+05 -0.1742193E+03  0.1716617E+13              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1250000E+03  0.3010853E-02  0.1845512E+07 -0.1206282E+05 -0.1583718E+03  0.1716618E+13              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1300000E+03  0.2571172E-02  0.1783604E+07 -0.1281293E+05 -0.1416723E+03  0.1716619E+13              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1350000E+03  0.2157466E-02  0.1718131E+07 -0.1347779E+05 -0.1242707E+03  0.1716621E+13              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1400000E+03  0.1768783E-02  0.1649530E+07 -0.1405423E+05 -0.1063043E+03  0.1716622E+13              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1450000E+03  0.1404122E-02  0.1578250E+07 -0.1453973E+05 -0.8789843E+02  0.1716624E+13              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.1062446E-02  0.1504753E+07 -0.1493239E+05 -0.6916553E+02  0.1716626E+13              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1550000E+03  0.7426842E-03  0.1429507E+07 -0.1523082E+05 -0.5020566E+02  0.1716629E+13              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1600000E+03  0.4437410E-03  0.1352987E+07 -0.1543410E+05 -0.3110637E+02  0.1716631E+13              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1650000E+03  0.1645020E-03  0.1275673E+07 -0.1554172E+05 -0.1194289E+02  0.1716635E+13              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1700000E+03 -0.9615896E-04  0.1198044E+07 -0.1555353E+05  0.7221565E+01  0.1716638E+13              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1750000E+03 -0.3393724E-03  0.1120580E+07 -0.1546964E+05  0.2633539E+02  0.1716642E+13              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03 -0.5662664E-03  0.1043760E+07 -0.1509018E+05  0.1254452E+03  0.1716645E+13              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1850000E+03 -0.7779598E-03  0.9700629E+06 -0.1460401E+05  0.6902587E+02  0.7059091E+12              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1900000E+03 -0.9552982E-03  0.8980613E+06 -0.1424308E+05  0.7534652E+02  0.7059148E+12              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1950000E+03 -0.1100832E-02  0.8279155E+06 -0.1385344E+05  0.8050718E+02  0.7059186E+12              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2000000E+03 -0.1217045E-02  0.7597566E+06 -0.1344010E+05  0.8482761E+02  0.7059221E+12              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2050000E+03 -0.1306351E-02  0.6936948E+06 -0.1300681E+05  0.8849046E+02  0.7059261E+12              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03 -0.1371091E-02  0.6298237E+06 -0.1255656E+05  0.9160995E+02  0.7059308E+12              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2150000E+03 -0.1413526E-02  0.5682232E+06 -0.1209188E+05  0.9426191E+02  0.7059364E+12              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2200000E+03 -0.1435838E-02  0.5089617E+06 -0.1161498E+05  0.9649886E+02  0.7059430E+12              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2250000E+03 -0.1440125E-02  0.4520968E+06 -0.1112783E+05  0.9835824E+02  0.7059510E+12              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2300000E+03 -0.1428403E-02  0.3976768E+06 -0.1063343E+05  0.9940394E+02  0.7059527E+12              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2350000E+03 -0.1402597E-02  0.3457296E+06 -0.1013490E+05  0.1000092E+03  0.7059527E+12              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03 -0.1364548E-02  0.2962719E+06 -0.9634140E+04  0.1002930E+03  0.7059527E+12              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2450000E+03 -0.1316008E-02  0.2493122E+06 -0.9132728E+04  0.1002716E+03  0.7059527E+12              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2500000E+03 -0.1258638E-02  0.2048516E+06 -0.8632155E+04  0.9995771E+02  0.7059527E+12              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2550000E+03 -0.1194014E-02  0.1628836E+06 -0.8133857E+04  0.9936151E+02  0.7059527E+12              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2600000E+03 -0.1123621E-02  0.1233946E+06 -0.7639225E+04  0.9849114E+02  0.7059527E+12              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2650000E+03 -0.1048859E-02  0.8636400E+05 -0.7149615E+04  0.9735304E+02  0.7059527E+12              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.9710385E-03  0.5176455E+05 -0.6666352E+04  0.9595225E+02  0.7059527E+12              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2750000E+03 -0.8913847E-03  0.1956230E+05 -0.6190739E+04  0.9429268E+02  0.7059527E+12              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2800000E+03 -0.8110382E-03 -0.1028324E+05 -0.5724064E+04  0.9237730E+02  0.7059527E+12              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2850000E+03 -0.7310559E-03 -0.3781904E+05 -0.5267600E+04  0.9020841E+02  0.7059527E+12              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2900000E+03 -0.6524129E-03 -0.6309844E+05 -0.4822609E+04  0.8778786E+02  0.7059527E+12              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2950000E+03 -0.5760043E-03 -0.8618119E+05 -0.4390346E+04  0.8511746E+02  0.7059527E+12              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.5026477E-03 -0.1071333E+06 -0.3913074E+04  0.1057916E+03  0.7059527E+12              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3050000E+03 -0.4330851E-03 -0.1254373E+06 -0.3189210E+04  0.1837537E+03  0.7059527E+12              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3100000E+03 -0.3679646E-03 -0.1391436E+06 -0.2302850E+04  0.1707904E+03  0.7059527E+12              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3150000E+03 -0.3077715E-03 -0.1485758E+06 -0.1482134E+04  0.1574959E+03  0.7059527E+12              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3200000E+03 -0.2528401E-03 -0.1540660E+06 -0.7285648E+03  0.1439320E+03  0.7059527E+12              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3250000E+03 -0.2033645E-03 -0.1559531E+06 -0.4336386E+02  0.1301484E+03  0.7059527E+12              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03 -0.1594118E-03 -0.1545816E+06  0.5724486E+03  0.1161766E+03  0.7059527E+12              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3350000E+03 -0.1209333E-03 -0.1503009E+06  0.1117940E+04  0.1020199E+03  0.7059527E+12              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3400000E+03 -0.8777739E-04 -0.1434651E+06  0.1592070E+04  0.8763216E+02  0.7059527E+12              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3450000E+03 -0.5970205E-04 -0.1344339E+06  0.1993329E+04  0.7287157E+02  0.7059527E+12              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3500000E+03 -0.3638744E-04 -0.1235769E+06  0.2310423E+04  0.5396592E+02  0.7059527E+12              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3550000E+03 -0.1744907E-04 -0.1113668E+06  0.2510252E+04  0.2596583E+02  0.7059527E+12              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.2454553E-05 -0.9850412E+05  0.2584329E+04  0.3664874E+01  0.7059527E+12              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3650000E+03  0.9051627E-05 -0.8554676E+05  0.2559591E+04 -0.1356017E+02  0.7059527E+12              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3700000E+03  0.1752833E-04 -0.7292575E+05  0.2459824E+04 -0.2634669E+02  0.7059527E+12              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3750000E+03  0.2342250E-04 -0.6096113E+05  0.2305649E+04 -0.3532328E+02  0.7059527E+12              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3800000E+03  0.2715785E-04 -0.4987771E+05  0.2114610E+04 -0.4109232E+02  0.7059527E+12              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3850000E+03  0.2912687E-04 -0.3982004E+05  0.1901336E+04 -0.4421726E+02  0.7059527E+12              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03  0.2968573E-04 -0.3086657E+05  0.1677757E+04 -0.4521410E+02  0.7059527E+12              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3950000E+03  0.2915152E-04 -0.2304249E+05  0.1453357E+04 -0.4454620E+02  0.7059527E+12              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4000000E+03  0.2780130E-04 -0.1633135E+05  0.1235436E+04 -0.4262194E+02  0.7059527E+12              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4050000E+03  0.2587273E-04 -0.1068525E+05  0.1029395E+04 -0.3979464E+02  0.7059527E+12              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4100000E+03  0.2356576E-04 -0.6033688E+04  0.8389977E+03 -0.3636414E+02  0.7059527E+12              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4150000E+03  0.2104513E-04 -0.2291040E+04  0.6666379E+03 -0.3257979E+02  0.7059527E+12              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03  0.1844336E-04  0.6371855E+03  0.5135778E+03 -0.2864423E+02  0.7059527E+12              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4250000E+03  0.1586415E-04  0.2849285E+04  0.3801727E+03 -0.2471781E+02  0.7059527E+12              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4300000E+03  0.1338585E-04  0.4443351E+04  0.2660699E+03 -0.2092332E+02  0.7059527E+12              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4350000E+03  0.1106490E-04  0.5514195E+04  0.1703846E+03 -0.1735078E+02  0.7059527E+12              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4400000E+03  0.8939228E-05  0.6151099E+04  0.9185212E+02 -0.1406223E+02  0.7059527E+12              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4450000E+03  0.7031383E-05  0.6436256E+04  0.2895613E+02 -0.1109617E+02  0.7059527E+12              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03  0.5351466E-05  0.6443809E+04 -0.1996395E+02 -0.8471863E+01  0.7059527E+12              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4550000E+03  0.3899745E-05  0.6239364E+04 -0.5662650E+02 -0.6193154E+01  0.7059527E+12              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4600000E+03  0.2668979E-05  0.5879898E+04 -0.8273920E+02 -0.4251929E+01  0.7059527E+12              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4650000E+03  0.1646439E-05  0.5413950E+04 -0.9994693E+02 -0.2631161E+01  0.7059527E+12              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4700000E+03  0.8156236E-06  0.4882055E+04 -0.1097936E+03 -0.1307520E+01  0.7059527E+12              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4750000E+03  0.1576972E-06  0.4317320E+04 -0.1136964E+03 -0.2535916E+00  0.7059527E+12              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03 -0.3473393E-06  0.3746111E+04 -0.1129297E+03  0.5602902E+00  0.7059527E+12              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4850000E+03 -0.7197143E-06  0.3188793E+04 -0.1086175E+03  0.1164564E+01  0.7059527E+12              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4900000E+03 -0.9791641E-06  0.2660490E+04 -0.1017329E+03  0.1589273E+01  0.7059527E+12              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4950000E+03 -0.1144398E-05  0.2171836E+04 -0.9310179E+02  0.1863185E+01  0.7059527E+12              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5000000E+03 -0.1232720E-05  0.1729695E+04 -0.8341096E+02  0.2013144E+01  0.7059527E+12              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5050000E+03 -0.1259788E-05  0.1337828E+04 -0.7321898E+02  0.2063648E+01  0.7059527E+12              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03 -0.1239479E-05  0.9975109E+03 -0.6296842E+02  0.2036578E+01  0.7059527E+12              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5150000E+03 -0.1183845E-05  0.7080772E+03 -0.5299926E+02  0.1951086E+01  0.7059527E+12              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5200000E+03 -0.1103136E-05  0.4673987E+03 -0.4356258E+02  0.1823586E+01  0.7059527E+12              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5250000E+03 -0.1005875E-05  0.2722953E+03 -0.3483403E+02  0.1667834E+01  0.7059527E+12              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5300000E+03 -0.8989716E-06  0.1188792E+03 -0.2692677E+02  0.1495072E+01  0.7059527E+12              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5350000E+03 -0.7878579E-06  0.2836286E+01 -0.1990354E+02  0.1314220E+01  0.7059527E+12              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.6766438E-06 -0.8035124E+02 -0.1378777E+02  0.1132087E+01  0.7059527E+12              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5450000E+03 -0.5682752E-06 -0.1352341E+03 -0.8573505E+01  0.9536181E+00  0.7059527E+12              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5500000E+03 -0.4646957E-06 -0.1662723E+03 -0.4234146E+01  0.7821255E+00  0.7059527E+12              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5550000E+03 -0.3670043E-06 -0.1777522E+03 -0.7299897E+00  0.6195371E+00  0.7059527E+12              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5600000E+03 -0.2756078E-06 -0.1737381E+03  0.1985426E+01  0.4666293E+00  0.7059527E+12              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5650000E+03 -0.1903638E-06 -0.1580529E+03  0.3960138E+01  0.3232553E+00  0.7059527E+12              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03 -0.1107170E-06 -0.1342814E+03  0.5239679E+01  0.1885612E+00  0.7059527E+12              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5750000E+03 -0.3582552E-07 -0.1057917E+03  0.5864065E+01  0.6119328E-01  0.7059527E+12              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5800000E+03  0.3531955E-07 -0.7576891E+02  0.5865784E+01 -0.6050563E-01  0.7059527E+12              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5850000E+03  0.1037814E-06 -0.4725639E+02  0.5268755E+01 -0.1783060E+00  0.7059527E+12              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5900000E+03  0.1705697E-06 -0.2320004E+02  0.4088222E+01 -0.2939074E+00  0.7059527E+12              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5950000E+03  0.2365365E-06 -0.6490661E+01  0.2331561E+01 -0.4087569E+00  0.7059527E+12              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03  0.3022734E-06  0.0000000E+00  0.0000000E+00 -0.5238676E+00  0.7059527E+12              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for LRFD load case 1
  0.0000000E+00  0.1187785E+00  0.3660000E+07  0.4825000E+05 -0.0000000E+00  0.1733232E+13              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5000000E+01  0.1141361E+00  0.3904602E+07  0.4854023E+05 -0.0000000E+00  0.1733232E+13              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1000000E+02  0.1095500E+00  0.4150593E+07  0.4881680E+05 -0.0000000E+00  0.1733215E+13              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+02  0.1050238E+00  0.4397895E+07  0.4793562E+05 -0.4568444E+03  0.1733197E+13              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2000000E+02  0.1005610E+00  0.4635006E+07  0.4586401E+05 -0.4699271E+03  0.1733152E+13              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2500000E+02  0.9616508E-01  0.4861518E+07  0.4371213E+05 -0.4827006E+03  0.1733113E+13              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.9183928E-01  0.5077033E+07  0.4148157E+05 -0.4951462E+03  0.1733079E+13              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3500000E+02  0.8758671E-01  0.5281159E+07  0.3917403E+05 -0.5072446E+03  0.1733050E+13              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4000000E+02  0.8341033E-01  0.5473515E+07  0.3679129E+05 -0.5189757E+03  0.1732996E+13              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+02  0.7931291E-01  0.5653726E+07  0.3433524E+05 -0.5303185E+03  0.1732889E+13              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5000000E+02  0.7529705E-01  0.5821431E+07  0.3180788E+05 -0.5412510E+03  0.1732796E+13              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5500000E+02  0.7136518E-01  0.5976276E+07  0.2921132E+05 -0.5517501E+03  0.1732714E+13              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.6751954E-01  0.6117919E+07  0.2654778E+05 -0.5617913E+03  0.1732643E+13              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6500000E+02  0.6376218E-01  0.6246030E+07  0.2381961E+05 -0.5713486E+03  0.1732582E+13              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7000000E+02  0.6009493E-01  0.6360291E+07  0.2102932E+05 -0.5803944E+03  0.1732529E+13              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7500000E+02  0.5651947E-01  0.6460397E+07  0.1817952E+05 -0.5888990E+03  0.1732485E+13              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8000000E+02  0.5303723E-01  0.6546057E+07  0.1527301E+05 -0.5968301E+03  0.1732418E+13              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8500000E+02  0.4964946E-01  0.6616992E+07  0.1231274E+05 -0.6041529E+03  0.1732347E+13              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.4635717E-01  0.6672942E+07  0.9301852E+04 -0.6108289E+03  0.1732291E+13              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9500000E+02  0.4316119E-01  0.6713660E+07  0.6244029E+04 -0.6168157E+03  0.1732252E+13              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1000000E+03  0.4006211E-01  0.6738923E+07  0.3129558E+04 -0.6297386E+03  0.1732227E+13              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1050000E+03  0.3706028E-01  0.6748387E+07 -0.3588631E+02 -0.6364391E+03  0.1732218E+13              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1100000E+03  0.3415584E-01  0.6741886E+07 -0.3232590E+04 -0.6422422E+03  0.1732225E+13              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1150000E+03  0.3134871E-01  0.6719274E+07 -0.6455869E+04 -0.6470695E+03  0.1732246E+13              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.2863854E-01  0.6680431E+07 -0.9700618E+04 -0.6508302E+03  0.1732284E+13              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1250000E+03  0.2602479E-01  0.6625263E+07 -0.1296124E+05 -0.6534171E+03  0.1732339E+13              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1300000E+03  0.2350666E-01  0.6553705E+07 -0.1623153E+05 -0.6547021E+03  0.1732410E+13              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1350000E+03  0.2108309E-01  0.6465727E+07 -0.1950461E+05 -0.6545290E+03  0.1732482E+13              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1400000E+03  0.1875283E-01  0.6361333E+07 -0.2277269E+05 -0.6527037E+03  0.1732529E+13              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1450000E+03  0.1651436E-01  0.6240570E+07 -0.2602690E+05 -0.6489798E+03  0.1732585E+13              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.1436594E-01  0.6103532E+07 -0.2925694E+05 -0.6430359E+03  0.1732651E+13              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1550000E+03  0.1230558E-01  0.5950368E+07 -0.3245063E+05 -0.6344391E+03  0.1732728E+13              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1600000E+03  0.1033108E-01  0.5781295E+07 -0.3559319E+05 -0.6225833E+03  0.1732818E+13              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1650000E+03  0.8439984E-02  0.5596611E+07 -0.3866608E+05 -0.6065756E+03  0.1732923E+13              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1700000E+03  0.6629629E-02  0.5396716E+07 -0.4142724E+05 -0.4978871E+03  0.1733034E+13              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1750000E+03  0.4897125E-02  0.5184331E+07 -0.4362200E+05 -0.3800183E+03  0.1733064E+13              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.3239406E-02  0.4962403E+07 -0.4513357E+05 -0.2246097E+03  0.1733097E+13              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1850000E+03  0.1653270E-02  0.4734820E+07 -0.4591727E+05 -0.8887075E+02  0.7218112E+12              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1900000E+03  0.2311254E-03  0.4504923E+07 -0.4625780E+05 -0.4733762E+02  0.7220503E+12              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1950000E+03 -0.1035043E-02  0.4273754E+07 -0.4617930E+05  0.7873580E+02  0.7222069E+12              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2000000E+03 -0.2153270E-02  0.4044471E+07 -0.4572618E+05  0.1025109E+03  0.7223719E+12              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2050000E+03 -0.3131525E-02  0.3817672E+07 -0.4517401E+05  0.1183571E+03  0.7224618E+12              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03 -0.3977675E-02  0.3593757E+07 -0.4455165E+05  0.1305876E+03  0.7225558E+12              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2150000E+03 -0.4699482E-02  0.3373037E+07 -0.4387364E+05  0.1406181E+03  0.7225942E+12              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2200000E+03 -0.5304590E-02  0.3155767E+07 -0.4314932E+05  0.1491084E+03  0.7226364E+12              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2250000E+03 -0.5800523E-02  0.2942163E+07 -0.4238549E+05  0.1564230E+03  0.7226565E+12              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2300000E+03 -0.6194673E-02  0.2732413E+07 -0.4158936E+05  0.1620293E+03  0.7226793E+12              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2350000E+03 -0.6494299E-02  0.2526660E+07 -0.4076776E+05  0.1666113E+03  0.7226961E+12              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03 -0.6706521E-02  0.2325023E+07 -0.3992514E+05  0.1704385E+03  0.7227143E+12              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2450000E+03 -0.6838317E-02  0.2127602E+07 -0.3906506E+05  0.1735923E+03  0.7227291E+12              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2500000E+03 -0.6896516E-02  0.1934480E+07 -0.3819074E+05  0.1761333E+03  0.7227430E+12              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2550000E+03 -0.6887801E-02  0.1745723E+07 -0.3730514E+05  0.1781079E+03  0.7227566E+12              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2600000E+03 -0.6818702E-02  0.1561384E+07 -0.3641099E+05  0.1795521E+03  0.7227665E+12              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2650000E+03 -0.6695595E-02  0.1381505E+07 -0.3551088E+05  0.1804942E+03  0.7227786E+12              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.6524704E-02  0.1206110E+07 -0.3460725E+05  0.1809570E+03  0.7227863E+12              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2750000E+03 -0.6312096E-02  0.1035216E+07 -0.3370246E+05  0.1809593E+03  0.7227947E+12              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2800000E+03 -0.6063682E-02  0.8688263E+06 -0.3279877E+05  0.1805165E+03  0.7228045E+12              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2850000E+03 -0.5785217E-02  0.7069323E+06 -0.3189837E+05  0.1796422E+03  0.7228108E+12              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2900000E+03 -0.5482301E-02  0.5495156E+06 -0.3100339E+05  0.1783484E+03  0.7228206E+12              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2950000E+03 -0.5160379E-02  0.3965469E+06 -0.3011591E+05  0.1766469E+03  0.7228301E+12              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.4824742E-02  0.2479866E+06 -0.2885539E+05  0.3275605E+03  0.7228301E+12              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3050000E+03 -0.4480529E-02  0.1076106E+06 -0.2655986E+05  0.5906503E+03  0.7228301E+12              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3100000E+03 -0.4132593E-02 -0.1800130E+05 -0.2365333E+05  0.5719606E+03  0.7228301E+12              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3150000E+03 -0.3785280E-02 -0.1293138E+06 -0.2084364E+05  0.5519154E+03  0.7228301E+12              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3200000E+03 -0.3442440E-02 -0.2268259E+06 -0.1813724E+05  0.5306465E+03  0.7228301E+12              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3250000E+03 -0.3107444E-02 -0.3110675E+06 -0.1553992E+05  0.5082797E+03  0.7228301E+12              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03 -0.2783207E-02 -0.3825960E+06 -0.1305689E+05  0.4849348E+03  0.7228301E+12              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3350000E+03 -0.2472203E-02 -0.4419937E+06 -0.1069273E+05  0.4607264E+03  0.7228301E+12              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3400000E+03 -0.2176486E-02 -0.4898646E+06 -0.8451509E+04  0.4357633E+03  0.7228259E+12              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3450000E+03 -0.1897711E-02 -0.5268319E+06 -0.6336730E+04  0.4101483E+03  0.7228225E+12              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3500000E+03 -0.1637158E-02 -0.5535353E+06 -0.4351415E+04  0.3839778E+03  0.7228203E+12              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3550000E+03 -0.1395750E-02 -0.5706284E+06 -0.2498120E+04  0.3573400E+03  0.7228190E+12              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.1174078E-02 -0.5787770E+06 -0.7789877E+03  0.3303131E+03  0.7228184E+12              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3650000E+03 -0.9724239E-03 -0.5786564E+06  0.8041985E+03  0.3029614E+03  0.7228184E+12              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3700000E+03 -0.7907838E-03 -0.5709506E+06  0.2249927E+04  0.2753301E+03  0.7228189E+12              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3750000E+03 -0.6288911E-03 -0.5563504E+06  0.3556840E+04  0.2474351E+03  0.7228200E+12              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3800000E+03 -0.4862407E-03 -0.5355535E+06  0.4723544E+04  0.2192462E+03  0.7228217E+12              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3850000E+03 -0.3621134E-03 -0.5092650E+06  0.5748295E+04  0.1906542E+03  0.7228241E+12              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03 -0.2555997E-03 -0.4782003E+06  0.6628435E+04  0.1614018E+03  0.7228271E+12              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3950000E+03 -0.1656253E-03 -0.4430912E+06  0.7359223E+04  0.1309136E+03  0.7228301E+12              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4000000E+03 -0.9097581E-04 -0.4047006E+06  0.7930916E+04  0.9776376E+02  0.7228301E+12              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4050000E+03 -0.3032337E-04 -0.3638581E+06  0.8291926E+04  0.4664014E+02  0.7228301E+12              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4100000E+03  0.1774456E-04 -0.3218425E+06  0.8340073E+04 -0.2738149E+02  0.7228301E+12              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4150000E+03  0.5468117E-04 -0.2805052E+06  0.8077926E+04 -0.7747716E+02  0.7228301E+12              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03  0.8191614E-04 -0.2410994E+06  0.7645387E+04 -0.9553852E+02  0.7228301E+12              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4250000E+03  0.1008124E-03 -0.2040773E+06  0.7139613E+04 -0.1067711E+03  0.7228301E+12              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4300000E+03  0.1126504E-03 -0.1697205E+06  0.6588445E+04 -0.1136960E+03  0.7228301E+12              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4350000E+03  0.1186183E-03 -0.1382029E+06  0.6010400E+04 -0.1175220E+03  0.7228301E+12              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4400000E+03  0.1198064E-03 -0.1096206E+06  0.5419174E+04 -0.1189685E+03  0.7228301E+12              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4450000E+03  0.1172030E-03 -0.8401032E+05  0.4825451E+04 -0.1185209E+03  0.7228301E+12              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03  0.1116941E-03 -0.6136148E+05  0.4237808E+04 -0.1165360E+03  0.7228301E+12              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4550000E+03  0.1040629E-03 -0.4162485E+05  0.3663239E+04 -0.1132917E+03  0.7228301E+12              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4600000E+03  0.9499209E-04 -0.2471970E+05  0.3107473E+04 -0.1090148E+03  0.7228301E+12              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4650000E+03  0.8506629E-04 -0.1053944E+05  0.2575196E+04 -0.1038960E+03  0.7228301E+12              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4700000E+03  0.7477597E-04  0.1043628E+04  0.2070208E+04 -0.9809929E+02  0.7228301E+12              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4750000E+03  0.6452175E-04  0.1017419E+05  0.1595540E+04 -0.9176769E+02  0.7228301E+12              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.5461941E-04  0.1701037E+05  0.1153557E+04 -0.8502554E+02  0.7228301E+12              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4850000E+03  0.4530540E-04  0.2172057E+05  0.7577224E+03 -0.7330830E+02  0.7228301E+12              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4900000E+03  0.3674262E-04  0.2459765E+05  0.4253600E+03 -0.5963665E+02  0.7228301E+12              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4950000E+03  0.2903058E-04  0.2598333E+05  0.1581073E+03 -0.4726446E+02  0.7228301E+12              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5000000E+03  0.2221721E-04  0.2618689E+05 -0.5076075E+02 -0.3628275E+02  0.7228301E+12              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5050000E+03  0.1630955E-04  0.2548288E+05 -0.2082590E+03 -0.2671654E+02  0.7228301E+12              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03  0.1128324E-04  0.2411045E+05 -0.3213988E+03 -0.1853940E+02  0.7228301E+12              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5150000E+03  0.7090823E-05  0.2227407E+05 -0.3969631E+03 -0.1168633E+02  0.7228301E+12              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5200000E+03  0.3668785E-05  0.2014510E+05 -0.4413410E+03 -0.6064838E+01  0.7228301E+12              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5250000E+03  0.9434900E-06  0.1786412E+05 -0.4604141E+03 -0.1564393E+01  0.7228301E+12              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5300000E+03 -0.1163951E-05  0.1554368E+05 -0.4594857E+03  0.1935758E+01  0.7228301E+12              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5350000E+03 -0.2733795E-05  0.1327133E+05 -0.4432458E+03  0.4560221E+01  0.7228301E+12              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.3844632E-05  0.1111273E+05 -0.4157642E+03  0.6432423E+01  0.7228301E+12              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5450000E+03 -0.4571121E-05  0.9114723E+04 -0.3805062E+03  0.7670762E+01  0.7228301E+12              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5500000E+03 -0.4982366E-05  0.7308308E+04 -0.3403648E+03  0.8385781E+01  0.7228301E+12              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5550000E+03 -0.5140844E-05  0.5711396E+04 -0.2977048E+03  0.8678218E+01  0.7228301E+12              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5600000E+03 -0.5101786E-05  0.4331327E+04 -0.2544148E+03  0.8637793E+01  0.7228301E+12              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5650000E+03 -0.4912924E-05  0.3167119E+04 -0.2119638E+03  0.8342596E+01  0.7228301E+12              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03 -0.4614522E-05  0.2211415E+04 -0.1714600E+03  0.7858956E+01  0.7228301E+12              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5750000E+03 -0.4239637E-05  0.1452141E+04 -0.1337083E+03  0.7241689E+01  0.7228301E+12              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5800000E+03 -0.3814527E-05  0.8738813E+03 -0.9926753E+02  0.6534635E+01  0.7228301E+12              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5850000E+03 -0.3359192E-05  0.4589704E+03 -0.6850244E+02  0.5771401E+01  0.7228301E+12              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5900000E+03 -0.2887984E-05  0.1883357E+03 -0.4163328E+02  0.4976262E+01  0.7228301E+12              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5950000E+03 -0.2410261E-05  0.4210384E+02 -0.1877975E+02  0.4165154E+01  0.7228301E+12              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03 -0.1931083E-05  0.0000000E+00  0.0000000E+00  0.3346744E+01  0.7228301E+12              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for LRFD load case 2
  0.0000000E+00  0.2781488E-01  0.1440000E+07  0.2200000E+05 -0.0000000E+00  0.1729739E+13              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5000000E+01  0.2647629E-01  0.1551337E+07  0.2219349E+05 -0.0000000E+00  0.1729739E+13              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1000000E+02  0.2516012E-01  0.1663607E+07  0.2237786E+05 -0.0000000E+00  0.1729734E+13              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+02  0.2386800E-01  0.1776759E+07  0.2176314E+05 -0.3154744E+03  0.1729732E+13              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2000000E+02  0.2260155E-01  0.1882851E+07  0.2032897E+05 -0.3236106E+03  0.1729730E+13              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2500000E+02  0.2136232E-01  0.1981627E+07  0.1884447E+05 -0.3314378E+03  0.1729728E+13              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.2015173E-01  0.2072839E+07  0.1731123E+05 -0.3389396E+03  0.1729727E+13              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3500000E+02  0.1897110E-01  0.2156246E+07  0.1573093E+05 -0.3460990E+03  0.1729726E+13              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4000000E+02  0.1782163E-01  0.2231616E+07  0.1410531E+05 -0.3528985E+03  0.1729723E+13              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+02  0.1670441E-01  0.2298727E+07  0.1243622E+05 -0.3593198E+03  0.1729720E+13              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5000000E+02  0.1562042E-01  0.2357365E+07  0.1072561E+05 -0.3653438E+03  0.1729718E+13              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5500000E+02  0.1457050E-01  0.2407327E+07  0.8975496E+04 -0.3709501E+03  0.1729716E+13              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.1355538E-01  0.2448421E+07  0.7188036E+04 -0.3761175E+03  0.1729715E+13              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6500000E+02  0.1257564E-01  0.2480464E+07  0.5365477E+04 -0.3808228E+03  0.1729714E+13              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7000000E+02  0.1163176E-01  0.2503288E+07  0.3510192E+04 -0.3850412E+03  0.1729713E+13              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7500000E+02  0.1072405E-01  0.2516733E+07  0.1624684E+04 -0.3887454E+03  0.1729713E+13              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8000000E+02  0.9852718E-02  0.2520655E+07 -0.2884010E+03 -0.3919053E+03  0.1729712E+13              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8500000E+02  0.9017819E-02  0.2514924E+07 -0.2226257E+04 -0.3944870E+03  0.1729713E+13              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.8219269E-02  0.2499422E+07 -0.4185895E+04 -0.3964517E+03  0.1729713E+13              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9500000E+02  0.7456843E-02  0.2474048E+07 -0.6163885E+04 -0.3977547E+03  0.1729714E+13              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1000000E+03  0.6730176E-02  0.2438721E+07 -0.7831701E+04 -0.2698820E+03  0.1729715E+13              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1050000E+03  0.6038756E-02  0.2396625E+07 -0.9149538E+04 -0.2572527E+03  0.1729717E+13              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1100000E+03  0.5381975E-02  0.2348075E+07 -0.1039949E+05 -0.2427286E+03  0.1729718E+13              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1150000E+03  0.4759131E-02  0.2293436E+07 -0.1157265E+05 -0.2265360E+03  0.1729720E+13              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.4169434E-02  0.2233112E+07 -0.1266122E+05 -0.2088898E+03  0.1729723E+13              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1250000E+03  0.3612014E-02  0.2167546E+07 -0.1365842E+05 -0.1899929E+03  0.1729725E+13              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1300000E+03  0.3085921E-02  0.2097211E+07 -0.1455849E+05 -0.1700351E+03  0.1729726E+13              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1350000E+03  0.2590139E-02  0.2022605E+07 -0.1535656E+05 -0.1491928E+03  0.1729727E+13              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1400000E+03  0.2123591E-02  0.1944251E+07 -0.1604862E+05 -0.1276284E+03  0.1729729E+13              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1450000E+03  0.1685143E-02  0.1862689E+07 -0.1663141E+05 -0.1054904E+03  0.1729730E+13              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.1273616E-02  0.1778473E+07 -0.1710242E+05 -0.8291278E+02  0.1729731E+13              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1550000E+03  0.8877943E-03  0.1692167E+07 -0.1745974E+05 -0.6001515E+02  0.1729733E+13              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1600000E+03  0.5264295E-03  0.1604346E+07 -0.1770204E+05 -0.3690286E+02  0.1729735E+13              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1650000E+03  0.1882524E-03  0.1515588E+07 -0.1782846E+05 -0.1366718E+02  0.1729737E+13              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1700000E+03 -0.1280198E-03  0.1426474E+07 -0.1783859E+05  0.9614324E+01  0.1729740E+13              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1750000E+03 -0.4236751E-03  0.1337587E+07 -0.1773236E+05  0.3287731E+02  0.1729742E+13              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03 -0.6999983E-03  0.1249510E+07 -0.1731351E+05  0.1346631E+03  0.1729746E+13              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1850000E+03 -0.9582623E-03  0.1164789E+07 -0.1679185E+05  0.7400233E+02  0.7192036E+12              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1900000E+03 -0.1176037E-02  0.1081892E+07 -0.1640495E+05  0.8075921E+02  0.7192078E+12              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1950000E+03 -0.1356205E-02  0.1000990E+07 -0.1598728E+05  0.8630911E+02  0.7192125E+12              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2000000E+03 -0.1501579E-02  0.9222242E+06 -0.1554404E+05  0.9098330E+02  0.7192179E+12              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2050000E+03 -0.1614896E-02  0.8457127E+06 -0.1507916E+05  0.9497176E+02  0.7192215E+12              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03 -0.1698816E-02  0.7715569E+06 -0.1459574E+05  0.9839355E+02  0.7192245E+12              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2150000E+03 -0.1755917E-02  0.6998441E+06 -0.1409644E+05  0.1013278E+03  0.7192279E+12              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2200000E+03 -0.1788692E-02  0.6306491E+06 -0.1358355E+05  0.1038294E+03  0.7192320E+12              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2250000E+03 -0.1799546E-02  0.5640361E+06 -0.1305913E+05  0.1059374E+03  0.7192368E+12              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2300000E+03 -0.1790794E-02  0.5000591E+06 -0.1252633E+05  0.1071806E+03  0.7192427E+12              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2350000E+03 -0.1764661E-02  0.4387508E+06 -0.1198848E+05  0.1079594E+03  0.7192485E+12              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03 -0.1723278E-02  0.3801318E+06 -0.1144758E+05  0.1084013E+03  0.7192485E+12              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2450000E+03 -0.1668682E-02  0.3242145E+06 -0.1090527E+05  0.1085229E+03  0.7192485E+12              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2500000E+03 -0.1602817E-02  0.2710032E+06 -0.1036312E+05  0.1083377E+03  0.7192485E+12              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2550000E+03 -0.1527532E-02  0.2204944E+06 -0.9822636E+04  0.1078560E+03  0.7192485E+12              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2600000E+03 -0.1444583E-02  0.1726771E+06 -0.9285280E+04  0.1070864E+03  0.7192485E+12              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2650000E+03 -0.1355632E-02  0.1275333E+06 -0.8752475E+04  0.1060354E+03  0.7192485E+12              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.1262248E-02  0.8503749E+05 -0.8225616E+04  0.1047084E+03  0.7192485E+12              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2750000E+03 -0.1165909E-02  0.4515757E+05 -0.7706072E+04  0.1031093E+03  0.7192485E+12              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2800000E+03 -0.1067999E-02  0.7854391E+04 -0.7195195E+04  0.1012415E+03  0.7192485E+12              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2850000E+03 -0.9698172E-03 -0.2691792E+05 -0.6694323E+04  0.9910744E+02  0.7192485E+12              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2900000E+03 -0.8725706E-03 -0.5921196E+05 -0.6204780E+04  0.9670951E+02  0.7192485E+12              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2950000E+03 -0.7773821E-03 -0.8908696E+05 -0.5727881E+04  0.9405006E+02  0.7192485E+12              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.6852902E-03 -0.1166088E+06 -0.5183979E+04  0.1235110E+03  0.7192485E+12              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3050000E+03 -0.5972514E-03 -0.1410402E+06 -0.4335798E+04  0.2157610E+03  0.7192485E+12              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3100000E+03 -0.5141149E-03 -0.1600746E+06 -0.3291769E+04  0.2018508E+03  0.7192485E+12              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3150000E+03 -0.4365424E-03 -0.1740592E+06 -0.2318283E+04  0.1875435E+03  0.7192485E+12              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3200000E+03 -0.3650199E-03 -0.1833513E+06 -0.1417150E+04  0.1729097E+03  0.7192485E+12              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3250000E+03 -0.2998705E-03 -0.1883168E+06 -0.5898505E+03  0.1580102E+03  0.7192485E+12              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03 -0.2412667E-03 -0.1893278E+06  0.1624081E+03  0.1428932E+03  0.7192485E+12              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3350000E+03 -0.1892436E-03 -0.1867624E+06  0.8386104E+03  0.1275877E+03  0.7192485E+12              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3400000E+03 -0.1437121E-03 -0.1810032E+06  0.1437811E+04  0.1120924E+03  0.7192485E+12              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3450000E+03 -0.1044720E-03 -0.1724377E+06  0.1958925E+04  0.9635342E+02  0.7192485E+12              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3500000E+03 -0.7122552E-04 -0.1614596E+06  0.2400345E+04  0.8021439E+02  0.7192485E+12              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3550000E+03 -0.4359118E-04 -0.1484726E+06  0.2759091E+04  0.6328409E+02  0.7192485E+12              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.2111753E-04 -0.1339002E+06  0.2996127E+04  0.3153041E+02  0.7192485E+12              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3650000E+03 -0.3298049E-05 -0.1185367E+06  0.3087305E+04  0.4940781E+01  0.7192485E+12              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3700000E+03  0.1040127E-04 -0.1030470E+06  0.3060572E+04 -0.1563407E+02  0.7192485E+12              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3750000E+03  0.2051884E-04 -0.8794598E+05  0.2944126E+04 -0.3094429E+02  0.7192485E+12              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3800000E+03  0.2757953E-04 -0.7361660E+05  0.2762439E+04 -0.4173036E+02  0.7192485E+12              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3850000E+03  0.3208142E-04 -0.6032887E+05  0.2536357E+04 -0.4870254E+02  0.7192485E+12              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03  0.3448636E-04 -0.4825739E+05  0.2283286E+04 -0.5252590E+02  0.7192485E+12              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3950000E+03  0.3521396E-04 -0.3749799E+05  0.2017446E+04 -0.5381016E+02  0.7192485E+12              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4000000E+03  0.3463818E-04 -0.2808302E+05  0.1750162E+04 -0.5310351E+02  0.7192485E+12              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4050000E+03  0.3308627E-04 -0.1999503E+05  0.1490179E+04 -0.5088973E+02  0.7192485E+12              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4100000E+03  0.3083937E-04 -0.1317884E+05  0.1243984E+04 -0.4758798E+02  0.7192485E+12              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4150000E+03  0.2813439E-04 -0.7552068E+04  0.1016128E+04 -0.4355462E+02  0.7192485E+12              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03  0.2516691E-04 -0.3013993E+04  0.8095249E+03 -0.3908653E+02  0.7192485E+12              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4250000E+03  0.2209467E-04  0.5469854E+03  0.6257447E+03 -0.3442553E+02  0.7192485E+12              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4300000E+03  0.1904144E-04  0.3247314E+04  0.4652721E+03 -0.2976353E+02  0.7192485E+12              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4350000E+03  0.1610109E-04  0.5203482E+04  0.3277433E+03 -0.2524799E+02  0.7192485E+12              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4400000E+03  0.1334160E-04  0.6528337E+04  0.2121544E+03 -0.2098756E+02  0.7192485E+12              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4450000E+03  0.1080902E-04  0.7328361E+04  0.1170414E+03 -0.1705763E+02  0.7192485E+12              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03  0.8531171E-05  0.7701782E+04  0.4063329E+02 -0.1350563E+02  0.7192485E+12              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4550000E+03  0.6521021E-05  0.7737395E+04 -0.1902074E+02 -0.1035598E+02  0.7192485E+12              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4600000E+03  0.4779812E-05  0.7513938E+04 -0.6394739E+02 -0.7614680E+01  0.7192485E+12              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4650000E+03  0.3299776E-05  0.7099950E+04 -0.9616745E+02 -0.5273345E+01  0.7192485E+12              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4700000E+03  0.2066523E-05  0.6553973E+04 -0.1176329E+03 -0.3312826E+01  0.7192485E+12              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4750000E+03  0.1061077E-05  0.5925032E+04 -0.1301807E+03 -0.1706309E+01  0.7192485E+12              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.2615756E-06  0.5253303E+04 -0.1355014E+03 -0.4219455E+00  0.7192485E+12              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4850000E+03 -0.3553285E-06  0.4570911E+04 -0.1351188E+03  0.5749543E+00  0.7192485E+12              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4900000E+03 -0.8133546E-06  0.3902792E+04 -0.1303811E+03  0.1320149E+01  0.7192485E+12              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4950000E+03 -0.1135726E-05  0.3267592E+04 -0.1224580E+03  0.1849066E+01  0.7192485E+12              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5000000E+03 -0.1344520E-05  0.2678546E+04 -0.1123461E+03  0.2195725E+01  0.7192485E+12              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5050000E+03 -0.1460212E-05  0.2144335E+04 -0.1008768E+03  0.2391961E+01  0.7192485E+12              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03 -0.1501370E-05  0.1669877E+04 -0.8872972E+02  0.2466889E+01  0.7192485E+12              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5150000E+03 -0.1484486E-05  0.1257054E+04 -0.7644607E+02  0.2446569E+01  0.7192485E+12              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5200000E+03 -0.1423908E-05  0.9053672E+03 -0.6444502E+02  0.2353851E+01  0.7192485E+12              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5250000E+03 -0.1331861E-05  0.6125072E+03 -0.5303952E+02  0.2208349E+01  0.7192485E+12              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5300000E+03 -0.1218525E-05  0.3748425E+03 -0.4245236E+02  0.2026519E+01  0.7192485E+12              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5350000E+03 -0.1092159E-05  0.1878326E+03 -0.3283150E+02  0.1821822E+01  0.7192485E+12              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.9592649E-06  0.4636417E+02 -0.2426460E+02  0.1604938E+01  0.7192485E+12              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5450000E+03 -0.8247589E-06 -0.5498185E+02 -0.1679220E+02  0.1384021E+01  0.7192485E+12              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5500000E+03 -0.6921641E-06 -0.1217261E+03 -0.1041971E+02  0.1164976E+01  0.7192485E+12              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5550000E+03 -0.5638003E-06 -0.1593434E+03 -0.5127903E+01  0.9517468E+00  0.7192485E+12              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5600000E+03 -0.4409751E-06 -0.1731634E+03 -0.8820079E+00  0.7466113E+00  0.7192485E+12              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5650000E+03 -0.3241687E-06 -0.1683144E+03  0.2360691E+01  0.5504683E+00  0.7192485E+12              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03 -0.2132127E-06 -0.1497000E+03  0.4644664E+01  0.3631208E+00  0.7192485E+12              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5750000E+03 -0.1074600E-06 -0.1220043E+03  0.6011345E+01  0.1835516E+00  0.7192485E+12              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5800000E+03 -0.5948053E-08 -0.8971712E+02  0.6495698E+01  0.1018956E-01  0.7192485E+12              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5850000E+03  0.9244549E-07 -0.5717325E+02  0.6124097E+01 -0.1588299E+00  0.7192485E+12              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5900000E+03  0.1888518E-06 -0.2859888E+02  0.4913500E+01 -0.3254090E+00  0.7192485E+12              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5950000E+03  0.2842640E-06 -0.8159098E+01  0.2871892E+01 -0.4912343E+00  0.7192485E+12              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03  0.3793926E-06  0.0000000E+00  0.0000000E+00 -0.6575223E+00  0.7192485E+12              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for LRFD load case 3
  0.2025000E+05  0.2349527E-01  0.2161614E+07  0.2081680E+05 -0.2282479E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.4825000E+05  0.1187785E+00  0.6748387E+07  0.4881680E+05 -0.9337615E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.2200000E+05  0.2781488E-01  0.2520655E+07  0.2237786E+05 -0.2697995E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
