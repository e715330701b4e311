    3    2    0    0                                                                                    Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts
   90            0.2500000E+04  0.5075112E+04                                                           Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1
  0.7899964E+02  0.1070301E+07  0.7381065E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.1579993E+03  0.1070301E+07  0.1476213E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.2369989E+03  0.1070301E+07  0.2214320E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.3159986E+03  0.1070301E+07  0.2952426E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.3949982E+03  0.1070301E+07  0.3690533E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.4739978E+03  0.1070301E+07  0.4428639E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.5529975E+03  0.1070301E+07  0.5166746E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.6319971E+03  0.1070301E+07  0.5904852E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.7109968E+03  0.1070301E+07  0.6642959E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.7899964E+03  0.1070301E+07  0.7381065E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.8689960E+03  0.1070301E+07  0.8119172E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.9479957E+03  0.1070301E+07  0.8857278E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.1026995E+04  0.1070301E+07  0.9595385E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.1105995E+04  0.1070301E+07  0.1033349E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.1184995E+04  0.1070301E+07  0.1107160E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.1263994E+04  0.1070301E+07  0.1180970E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.1342994E+04  0.1070301E+07  0.1254781E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.1421994E+04  0.1070301E+07  0.1328592E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.1500993E+04  0.1070301E+07  0.1402402E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.1579993E+04  0.1070301E+07  0.1476213E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.1658992E+04  0.1070301E+07  0.1550024E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.1737992E+04  0.1070301E+07  0.1623834E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.1816992E+04  0.1070301E+07  0.1697645E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.1895991E+04  0.1070301E+07  0.1771456E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.1974991E+04  0.1070301E+07  0.1845266E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.2053991E+04  0.1070301E+07  0.1919077E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.2132990E+04  0.1070301E+07  0.1992888E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.2211990E+04  0.1070301E+07  0.2066698E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.2290990E+04  0.1070301E+07  0.2140509E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.2369989E+04  0.1070301E+07  0.2214320E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.2448989E+04  0.1070301E+07  0.2288130E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.2527988E+04  0.1070301E+07  0.2361941E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.2606988E+04  0.1070301E+07  0.2435752E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.2685988E+04  0.1070301E+07  0.2509562E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.2764987E+04  0.1070301E+07  0.2583373E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.2843987E+04  0.1070301E+07  0.2657184E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.2922987E+04  0.1070301E+07  0.2730994E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.3001986E+04  0.1070301E+07  0.2804805E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.3080986E+04  0.1070301E+07  0.2878616E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.3238985E+04  0.1070301E+07  0.3026237E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.3396985E+04  0.1070301E+07  0.3173858E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.3553781E+04  0.1069939E+07  0.3321479E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.3692763E+04  0.1064473E+07  0.3469101E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.3811957E+04  0.1053981E+07  0.3616722E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.3918635E+04  0.1040988E+07  0.3764343E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.4015620E+04  0.1026497E+07  0.3911965E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.4104645E+04  0.1011099E+07  0.4059586E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.4186965E+04  0.9951887E+06  0.4207207E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.4263569E+04  0.9790441E+06  0.4354829E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.4335089E+04  0.9628289E+06  0.4502450E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.4400789E+04  0.9463917E+06  0.4650071E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.4458535E+04  0.9293082E+06  0.4797693E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.4507620E+04  0.9114932E+06  0.4945314E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.4550243E+04  0.8934421E+06  0.5092935E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.4588076E+04  0.8754940E+06  0.5240556E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.4621970E+04  0.8577984E+06  0.5388178E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.4652560E+04  0.8404496E+06  0.5535799E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.4680232E+04  0.8234886E+06  0.5683420E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.4705231E+04  0.8069281E+06  0.5831042E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.4728197E+04  0.7908452E+06  0.5978663E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.4749442E+04  0.7752566E+06  0.6126284E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.4768963E+04  0.7601266E+06  0.6273906E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.4786652E+04  0.7454072E+06  0.6421527E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.4803324E+04  0.7311944E+06  0.6569148E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.4818721E+04  0.7174165E+06  0.6716770E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.4832924E+04  0.7040572E+06  0.6864391E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.4846272E+04  0.6911386E+06  0.7012012E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.4858694E+04  0.6786232E+06  0.7159633E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.4870287E+04  0.6665002E+06  0.7307255E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.4881211E+04  0.6547675E+06  0.7454876E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.4891314E+04  0.6433825E+06  0.7602497E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.4900982E+04  0.6323751E+06  0.7750119E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.4909836E+04  0.6216760E+06  0.7897740E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.4918490E+04  0.6113448E+06  0.8045361E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.4926280E+04  0.6012804E+06  0.8192983E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.4934004E+04  0.5915643E+06  0.8340604E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.4941023E+04  0.5821031E+06  0.8488225E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.4947727E+04  0.5729290E+06  0.8635847E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.4954387E+04  0.5640582E+06  0.8783468E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.4976607E+04  0.5308974E+06  0.9373953E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.4995041E+04  0.5012868E+06  0.9964438E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.5010393E+04  0.4746972E+06  0.1055492E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.5023277E+04  0.4507037E+06  0.1114541E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.5034231E+04  0.4289602E+06  0.1173589E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.5043718E+04  0.4091809E+06  0.1232638E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.5051770E+04  0.3910988E+06  0.1291686E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.5058717E+04  0.3745159E+06  0.1350735E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.5064926E+04  0.3592698E+06  0.1409783E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.5070302E+04  0.3451928E+06  0.1468832E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.5075112E+04  0.3321668E+06  0.1527881E-01                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
    0                                                                                                   Line 6 : number of output p-y curves
    2  131    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.9732876E-01  0.1373941E-07  0.4000000E+03 -0.0000000E+00  0.1070301E+07              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.9424162E-01  0.8777785E+02  0.4006000E+03 -0.0000000E+00  0.1070301E+07              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.9115776E-01  0.1756675E+03  0.4012000E+03 -0.0000000E+00  0.1070301E+07              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.8808046E-01  0.2636607E+03  0.4018000E+03 -0.0000000E+00  0.1070301E+07              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.8501302E-01  0.3517493E+03  0.4024000E+03 -0.0000000E+00  0.1070301E+07              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.8195873E-01  0.4399251E+03  0.4030000E+03 -0.0000000E+00  0.1070301E+07              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.7892088E-01  0.5281797E+03  0.4036000E+03 -0.0000000E+00  0.1070301E+07              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.7590276E-01  0.6165050E+03  0.4042000E+03 -0.0000000E+00  0.1070301E+07              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.7290769E-01  0.7048927E+03  0.4048000E+03 -0.0000000E+00  0.1070301E+07              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.6993896E-01  0.7933345E+03  0.4054000E+03 -0.0000000E+00  0.1070301E+07              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.6699988E-01  0.8818222E+03  0.4058500E+03 -0.0000000E+00  0.1070301E+07              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.6409375E-01  0.9702875E+03  0.4056815E+03 -0.3184785E+01  0.1070301E+07              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.6122389E-01  0.1058535E+04  0.4045669E+03 -0.7961571E+01  0.1070301E+07              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.5839359E-01  0.1146365E+04  0.4023296E+03 -0.1441092E+02  0.1070301E+07              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.5560613E-01  0.1233511E+04  0.3986187E+03 -0.2269883E+02  0.1070301E+07              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.5286477E-01  0.1319634E+04  0.3930973E+03 -0.3251433E+02  0.1070301E+07              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.5017273E-01  0.1404333E+04  0.3855157E+03 -0.4330164E+02  0.1070301E+07              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.4753317E-01  0.1487169E+04  0.3756560E+03 -0.5529595E+02  0.1070301E+07              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.4494919E-01  0.1567655E+04  0.3635263E+03 -0.6600106E+02  0.1070301E+07              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.4242380E-01  0.1645353E+04  0.3492180E+03 -0.7708224E+02  0.1070301E+07              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.3995990E-01  0.1719815E+04  0.3325671E+03 -0.8942647E+02  0.1070301E+07              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.3756028E-01  0.1790539E+04  0.3133790E+03 -0.1024543E+03  0.1070301E+07              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.3522757E-01  0.1856998E+04  0.2915073E+03 -0.1162628E+03  0.1070301E+07              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.3296426E-01  0.1918632E+04  0.2670166E+03 -0.1286441E+03  0.1070301E+07              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.3077266E-01  0.1974941E+04  0.2402319E+03 -0.1392029E+03  0.1070301E+07              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.2865486E-01  0.2025498E+04  0.2113786E+03 -0.1493307E+03  0.1070301E+07              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.2661277E-01  0.2069893E+04  0.1806564E+03 -0.1578910E+03  0.1070301E+07              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.2464803E-01  0.2107778E+04  0.1484151E+03 -0.1645216E+03  0.1070301E+07              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.2276206E-01  0.2138885E+04  0.1150771E+03 -0.1688587E+03  0.1070301E+07              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.2095603E-01  0.2163039E+04  0.8066919E+02 -0.1752203E+03  0.1070301E+07              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.1923084E-01  0.2179981E+04  0.4486912E+02 -0.1827804E+03  0.1070301E+07              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01  0.1758712E-01  0.2189409E+04  0.7579124E+01 -0.1901195E+03  0.1070301E+07              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01  0.1602523E-01  0.2191027E+04 -0.3116231E+02 -0.1972949E+03  0.1070301E+07              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.1454522E-01  0.2184549E+04 -0.7132268E+02 -0.2043088E+03  0.1070301E+07              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01  0.1314685E-01  0.2169694E+04 -0.1128163E+03 -0.2106275E+03  0.1070301E+07              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01  0.1182957E-01  0.2146211E+04 -0.1554851E+03 -0.2160604E+03  0.1070301E+07              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.1059249E-01  0.2113886E+04 -0.1991446E+03 -0.2205350E+03  0.1070301E+07              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01  0.9434424E-02  0.2072541E+04 -0.2435961E+03 -0.2239797E+03  0.1070301E+07              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01  0.8353810E-02  0.2022044E+04 -0.2886263E+03 -0.2263223E+03  0.1070301E+07              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01  0.7348766E-02  0.1962305E+04 -0.3340073E+03 -0.2274876E+03  0.1070301E+07              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01  0.6417057E-02  0.1893283E+04 -0.3575236E+03 -0.7675832E+01  0.1070301E+07              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01  0.5556106E-02  0.1823777E+04 -0.3590090E+03 -0.7178013E+01  0.1070301E+07              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01  0.4763314E-02  0.1753814E+04 -0.3603906E+03 -0.6637255E+01  0.1070301E+07              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01  0.4036067E-02  0.1683421E+04 -0.3616599E+03 -0.6056429E+01  0.1070301E+07              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.3371734E-02  0.1612629E+04 -0.3628095E+03 -0.5439054E+01  0.1070301E+07              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.2767669E-02  0.1541468E+04 -0.3638323E+03 -0.4789355E+01  0.1070301E+07              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.2221212E-02  0.1469972E+04 -0.3647225E+03 -0.4112350E+01  0.1070301E+07              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01  0.1729693E-02  0.1398174E+04 -0.3654751E+03 -0.3413998E+01  0.1070301E+07              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.1290427E-02  0.1326109E+04 -0.3660867E+03 -0.2701470E+01  0.1070301E+07              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01  0.9007209E-03  0.1253812E+04 -0.3665552E+03 -0.1983728E+01  0.1070301E+07              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02  0.5578732E-03  0.1181318E+04 -0.3668809E+03 -0.1272971E+01  0.1070301E+07              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02  0.2591746E-03  0.1108663E+04 -0.3670671E+03 -0.5894611E+00  0.1070301E+07              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02  0.1909648E-05  0.1035881E+04 -0.3671263E+03 -0.2355117E-02  0.1070301E+07              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02 -0.2166417E-03  0.9630023E+03 -0.3670652E+03  0.6134130E+00  0.1070301E+07              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.3992030E-03  0.8900579E+03 -0.3668657E+03  0.1381151E+01  0.1070301E+07              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02 -0.5485006E-03  0.8170856E+03 -0.3665068E+03  0.2208134E+01  0.1070301E+07              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02 -0.6672615E-03  0.7441253E+03 -0.3659800E+03  0.3059667E+01  0.1070301E+07              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02 -0.7582124E-03  0.6712179E+03 -0.3652829E+03  0.3911262E+01  0.1070301E+07              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02 -0.8240782E-03  0.5984042E+03 -0.3644175E+03  0.4743130E+01  0.1070301E+07              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02 -0.8675800E-03  0.5257243E+03 -0.3633893E+03  0.5538691E+01  0.1070301E+07              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.8914341E-03  0.4532169E+03 -0.3512196E+03  0.1161584E+03  0.1070301E+07              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02 -0.8983503E-03  0.3853134E+03 -0.3274703E+03  0.1213347E+03  0.1070301E+07              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02 -0.8908663E-03  0.3222273E+03 -0.3028784E+03  0.1245838E+03  0.1070301E+07              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.8713398E-03  0.2640945E+03 -0.2778166E+03  0.1260341E+03  0.1070301E+07              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02 -0.8419433E-03  0.2109784E+03 -0.2526301E+03  0.1258312E+03  0.1070301E+07              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02 -0.8046621E-03  0.1628758E+03 -0.2276336E+03  0.1241338E+03  0.1070301E+07              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.7612938E-03  0.1197233E+03 -0.2031092E+03  0.1211103E+03  0.1070301E+07              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.7134511E-03  0.8140406E+02 -0.1793047E+03  0.1169344E+03  0.1070301E+07              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.6625661E-03  0.4775459E+02 -0.1564331E+03  0.1117819E+03  0.1070301E+07              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.6098964E-03  0.1857193E+02 -0.1346722E+03  0.1058267E+03  0.1070301E+07              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02 -0.5565326E-03 -0.6379390E+01 -0.1141658E+03  0.9923790E+02  0.1070301E+07              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02 -0.5034072E-03 -0.2736060E+02 -0.9502428E+02  0.9217713E+02  0.1070301E+07              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.4513043E-03 -0.4465217E+02 -0.7732693E+02  0.8479628E+02  0.1070301E+07              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.4008703E-03 -0.5854772E+02 -0.6112373E+02  0.7723572E+02  0.1070301E+07              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.3526243E-03 -0.6934836E+02 -0.4643785E+02  0.6962311E+02  0.1070301E+07              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.3069700E-03 -0.7735761E+02 -0.3326830E+02  0.6207244E+02  0.1070301E+07              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02 -0.2642068E-03 -0.8287673E+02 -0.2159269E+02  0.5468364E+02  0.1070301E+07              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.2245409E-03 -0.8620076E+02 -0.1137008E+02  0.4754245E+02  0.1070301E+07              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.1880966E-03 -0.8761503E+02 -0.2543778E+01  0.4072056E+02  0.1070301E+07              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.1549267E-03 -0.8739230E+02  0.4955887E+01  0.3427608E+02  0.1070301E+07              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.1250229E-03 -0.8579036E+02  0.1120891E+02  0.2825413E+02  0.1070301E+07              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.9832525E-04 -0.8305024E+02  0.1630309E+02  0.2268769E+02  0.1070301E+07              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02 -0.7473143E-04 -0.7939486E+02  0.2033171E+02  0.1759847E+02  0.1070301E+07              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.5410481E-04 -0.7502811E+02  0.2339135E+02  0.1299798E+02  0.1070301E+07              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.3628220E-04 -0.7013444E+02  0.2558001E+02  0.8888556E+01  0.1070301E+07              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02 -0.2108069E-04 -0.6487867E+02  0.2699531E+02  0.5264489E+01  0.1070301E+07              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02 -0.8303870E-05 -0.5940626E+02  0.2773307E+02  0.2113141E+01  0.1070301E+07              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02  0.2252780E-05 -0.5384377E+02  0.2788599E+02 -0.5839716E+00  0.1070301E+07              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.1079715E-04 -0.4829962E+02  0.2754258E+02 -0.2850106E+01  0.1070301E+07              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.1753643E-04 -0.4286495E+02  0.2678634E+02 -0.4712289E+01  0.1070301E+07              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.2267373E-04 -0.3761477E+02  0.2569508E+02 -0.6200360E+01  0.1070301E+07              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02  0.2640527E-04 -0.3260909E+02  0.2434043E+02 -0.7346102E+01  0.1070301E+07              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02  0.2891812E-04 -0.2789421E+02  0.2278758E+02 -0.8182434E+01  0.1070301E+07              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02  0.3038849E-04 -0.2350402E+02  0.2109507E+02 -0.8742700E+01  0.1070301E+07              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02  0.3098045E-04 -0.1946134E+02  0.1931479E+02 -0.9060039E+01  0.1070301E+07              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02  0.3084510E-04 -0.1577924E+02  0.1749210E+02 -0.9166846E+01  0.1070301E+07              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02  0.3012003E-04 -0.1246235E+02  0.1566599E+02 -0.9094314E+01  0.1070301E+07              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02  0.2892920E-04 -0.9508058E+01  0.1386935E+02 -0.8872062E+01  0.1070301E+07              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02  0.2738304E-04 -0.6907764E+01  0.1212936E+02 -0.8527845E+01  0.1070301E+07              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02  0.2557872E-04 -0.4647938E+01  0.1046784E+02 -0.8087327E+01  0.1070301E+07              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02  0.2360069E-04 -0.2711171E+01  0.8901715E+01 -0.7573936E+01  0.1070301E+07              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2020000E+02  0.2152133E-04 -0.1077109E+01  0.7443445E+01 -0.7008772E+01  0.1070301E+07              Line 10(102) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2040000E+02  0.1940172E-04  0.2767040E+00  0.6101510E+01 -0.6410569E+01  0.1070301E+07              Line 10(103) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2060000E+02  0.1729246E-04  0.1374068E+01  0.4880882E+01 -0.5795712E+01  0.1070301E+07              Line 10(104) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2080000E+02  0.1523454E-04  0.2239475E+01  0.3783482E+01 -0.5178289E+01  0.1070301E+07              Line 10(105) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+02  0.1326032E-04  0.2897541E+01  0.2808636E+01 -0.4570177E+01  0.1070301E+07              Line 10(106) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2120000E+02  0.1139439E-04  0.3372529E+01  0.1953502E+01 -0.3981162E+01  0.1070301E+07              Line 10(107) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2140000E+02  0.9654503E-05  0.3687956E+01  0.1213478E+01 -0.3419071E+01  0.1070301E+07              Line 10(108) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+02  0.8052442E-05  0.3866276E+01  0.5825784E+00 -0.2889930E+01  0.1070301E+07              Line 10(109) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2180000E+02  0.6594873E-05  0.3928637E+01  0.5377300E-01 -0.2398124E+01  0.1070301E+07              Line 10(110) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+02  0.5284129E-05  0.3894706E+01 -0.3806965E+00 -0.1946571E+01  0.1070301E+07              Line 10(111) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2220000E+02  0.4118939E-05  0.3782548E+01 -0.7290421E+00 -0.1536886E+01  0.1070301E+07              Line 10(112) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2240000E+02  0.3095114E-05  0.3608561E+01 -0.9996866E+00 -0.1169559E+01  0.1070301E+07              Line 10(113) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2260000E+02  0.2206150E-05  0.3387455E+01 -0.1201054E+01 -0.8441139E+00  0.1070301E+07              Line 10(114) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2280000E+02  0.1443784E-05  0.3132268E+01 -0.1341392E+01 -0.5592707E+00  0.1070301E+07              Line 10(115) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+02  0.7984790E-06  0.2854418E+01 -0.1428629E+01 -0.3130921E+00  0.1070301E+07              Line 10(116) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2320000E+02  0.2598515E-06  0.2563777E+01 -0.1470250E+01 -0.1031238E+00  0.1070301E+07              Line 10(117) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+02 -0.1829609E-06  0.2268771E+01 -0.1473215E+01  0.7347759E-01  0.1070301E+07              Line 10(118) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2360000E+02 -0.5409833E-06  0.1976493E+01 -0.1443884E+01  0.2198278E+00  0.1070301E+07              Line 10(119) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2380000E+02 -0.8251390E-06  0.1692823E+01 -0.1387980E+01  0.3392102E+00  0.1070301E+07              Line 10(120) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+02 -0.1046029E-05  0.1422563E+01 -0.1310561E+01  0.4349815E+00  0.1070301E+07              Line 10(121) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2420000E+02 -0.1213755E-05  0.1169570E+01 -0.1216014E+01  0.5104890E+00  0.1070301E+07              Line 10(122) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2440000E+02 -0.1337770E-05  0.9368868E+00 -0.1108066E+01  0.5689973E+00  0.1070301E+07              Line 10(123) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2460000E+02 -0.1426772E-05  0.7268761E+00 -0.9898035E+00  0.6136240E+00  0.1070301E+07              Line 10(124) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2480000E+02 -0.1488608E-05  0.5413425E+00 -0.8637127E+00  0.6472834E+00  0.1070301E+07              Line 10(125) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+02 -0.1530213E-05  0.3816496E+00 -0.7317207E+00  0.6726366E+00  0.1070301E+07              Line 10(126) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2520000E+02 -0.1557554E-05  0.2488266E+00 -0.5952524E+00  0.6920473E+00  0.1070301E+07              Line 10(127) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2540000E+02 -0.1575596E-05  0.1436621E+00 -0.4552935E+00  0.7075415E+00  0.1070301E+07              Line 10(128) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2560000E+02 -0.1588270E-05  0.6678595E-01 -0.3124623E+00  0.7207705E+00  0.1070301E+07              Line 10(129) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2580000E+02 -0.1598447E-05  0.1873434E-01 -0.1670877E+00  0.7329753E+00  0.1070301E+07              Line 10(130) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+02 -0.1607924E-05  0.0000000E+00 -0.1929495E-01  0.7449522E+00  0.1070301E+07              Line 10(131) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.5000000E-01  0.0000000E+00  0.2536378E+03 -0.0000000E+00  0.1070301E+07              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.4827932E-01  0.5508927E+02  0.2542378E+03 -0.0000000E+00  0.1070301E+07              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.4656069E-01  0.1102934E+03  0.2548378E+03 -0.0000000E+00  0.1070301E+07              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.4484619E-01  0.1656072E+03  0.2554378E+03 -0.0000000E+00  0.1070301E+07              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.4313788E-01  0.2210255E+03  0.2560378E+03 -0.0000000E+00  0.1070301E+07              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.4143783E-01  0.2765432E+03  0.2566378E+03 -0.0000000E+00  0.1070301E+07              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.3974811E-01  0.3321551E+03  0.2572378E+03 -0.0000000E+00  0.1070301E+07              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.3807080E-01  0.3878559E+03  0.2578378E+03 -0.0000000E+00  0.1070301E+07              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.3640799E-01  0.4436405E+03  0.2584378E+03 -0.0000000E+00  0.1070301E+07              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.3476177E-01  0.4995036E+03  0.2590378E+03 -0.0000000E+00  0.1070301E+07              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.3313421E-01  0.5554401E+03  0.2594878E+03 -0.0000000E+00  0.1070301E+07              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.3152740E-01  0.6113847E+03  0.2593313E+03 -0.3065219E+01  0.1070301E+07              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.2994345E-01  0.6671495E+03  0.2582708E+03 -0.7540000E+01  0.1070301E+07              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.2838443E-01  0.7225504E+03  0.2561761E+03 -0.1340656E+02  0.1070301E+07              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.2685241E-01  0.7773475E+03  0.2527643E+03 -0.2071117E+02  0.1070301E+07              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.2534945E-01  0.8312436E+03  0.2477839E+03 -0.2909309E+02  0.1070301E+07              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.2387755E-01  0.8838983E+03  0.2410762E+03 -0.3798432E+02  0.1070301E+07              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.2243868E-01  0.9349510E+03  0.2325179E+03 -0.4759786E+02  0.1070301E+07              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.2103476E-01  0.9840124E+03  0.2221444E+03 -0.5613736E+02  0.1070301E+07              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.1966761E-01  0.1030736E+04  0.2100364E+03 -0.6494327E+02  0.1070301E+07              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.1833898E-01  0.1074766E+04  0.1961537E+03 -0.7388362E+02  0.1070301E+07              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.1705052E-01  0.1115741E+04  0.1804871E+03 -0.8278170E+02  0.1070301E+07              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.1580376E-01  0.1153299E+04  0.1631123E+03 -0.9096714E+02  0.1070301E+07              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.1460009E-01  0.1187112E+04  0.1442086E+03 -0.9806915E+02  0.1070301E+07              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.1344080E-01  0.1216890E+04  0.1240058E+03 -0.1039589E+03  0.1070301E+07              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.1232698E-01  0.1242397E+04  0.1028185E+03 -0.1079143E+03  0.1070301E+07              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.1125960E-01  0.1263471E+04  0.8104255E+02 -0.1098452E+03  0.1070301E+07              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.1023943E-01  0.1280033E+04  0.5911390E+02 -0.1094413E+03  0.1070301E+07              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.9267103E-02  0.1292097E+04  0.3752451E+02 -0.1064525E+03  0.1070301E+07              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.8343064E-02  0.1299783E+04  0.1600754E+02 -0.1087172E+03  0.1070301E+07              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.7467602E-02  0.1302999E+04 -0.6197166E+01 -0.1133299E+03  0.1070301E+07              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01  0.6640836E-02  0.1301560E+04 -0.2927645E+02 -0.1174630E+03  0.1070301E+07              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01  0.5862713E-02  0.1295301E+04 -0.5312866E+02 -0.1210592E+03  0.1070301E+07              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.5132998E-02  0.1284078E+04 -0.7762718E+02 -0.1239261E+03  0.1070301E+07              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01  0.4451274E-02  0.1267778E+04 -0.1025442E+03 -0.1252440E+03  0.1070301E+07              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01  0.3816929E-02  0.1246351E+04 -0.1276224E+03 -0.1255386E+03  0.1070301E+07              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.3229164E-02  0.1219785E+04 -0.1526457E+03 -0.1246944E+03  0.1070301E+07              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01  0.2686985E-02  0.1188117E+04 -0.1773726E+03 -0.1225742E+03  0.1070301E+07              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01  0.2189210E-02  0.1151436E+04 -0.2015306E+03 -0.1190059E+03  0.1070301E+07              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01  0.1734466E-02  0.1109886E+04 -0.2248071E+03 -0.1137587E+03  0.1070301E+07              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01  0.1321202E-02  0.1063683E+04 -0.2362839E+03 -0.1009835E+01  0.1070301E+07              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01  0.9476911E-03  0.1017340E+04 -0.2364608E+03 -0.7593384E+00  0.1070301E+07              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01  0.6122005E-03  0.9708710E+03 -0.2365871E+03 -0.5031955E+00  0.1070301E+07              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01  0.3129940E-03  0.9242915E+03 -0.2366625E+03 -0.2511098E+00  0.1070301E+07              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.4833063E-04  0.8776157E+03 -0.2366905E+03 -0.2899901E-01  0.1070301E+07              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01 -0.1835339E-03  0.8308566E+03 -0.2366760E+03  0.1742429E+00  0.1070301E+07              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01 -0.3843471E-03  0.7840269E+03 -0.2366094E+03  0.4922726E+00  0.1070301E+07              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01 -0.5558591E-03  0.7371437E+03 -0.2364726E+03  0.8751377E+00  0.1070301E+07              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01 -0.6998221E-03  0.6902266E+03 -0.2362546E+03  0.1305383E+01  0.1070301E+07              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01 -0.8179895E-03  0.6432972E+03 -0.2359469E+03  0.1770858E+01  0.1070301E+07              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02 -0.9121152E-03  0.5963785E+03 -0.2355438E+03  0.2261025E+01  0.1070301E+07              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.9839527E-03  0.5494946E+03 -0.2350411E+03  0.2765937E+01  0.1070301E+07              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02 -0.1035254E-02  0.5026700E+03 -0.2344369E+03  0.3275891E+01  0.1070301E+07              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02 -0.1067769E-02  0.4559294E+03 -0.2337312E+03  0.3781342E+01  0.1070301E+07              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.1083245E-02  0.4092975E+03 -0.2329257E+03  0.4272930E+01  0.1070301E+07              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02 -0.1083425E-02  0.3627982E+03 -0.2320243E+03  0.4741586E+01  0.1070301E+07              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02 -0.1070045E-02  0.3164548E+03 -0.2310322E+03  0.5178697E+01  0.1070301E+07              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02 -0.1044839E-02  0.2702889E+03 -0.2299567E+03  0.5576301E+01  0.1070301E+07              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02 -0.1009532E-02  0.2243208E+03 -0.2288064E+03  0.5927348E+01  0.1070301E+07              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02 -0.9658409E-03  0.1785688E+03 -0.2275910E+03  0.6225988E+01  0.1070301E+07              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.9154764E-03  0.1330492E+03 -0.2150432E+03  0.1192527E+03  0.1070301E+07              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02 -0.8601395E-03  0.9228731E+02 -0.1914951E+03  0.1162281E+03  0.1070301E+07              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02 -0.8013535E-03  0.5616589E+02 -0.1686547E+03  0.1121764E+03  0.1070301E+07              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.7404685E-03  0.2452627E+02 -0.1467128E+03  0.1072426E+03  0.1070301E+07              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02 -0.6786669E-03 -0.2825935E+01 -0.1258311E+03  0.1015738E+03  0.1070301E+07              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02 -0.6169709E-03 -0.2611492E+02 -0.1061421E+03  0.9531658E+02  0.1070301E+07              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.5562508E-03 -0.4558881E+02 -0.8774910E+02  0.8861317E+02  0.1070301E+07              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.4972346E-03 -0.6151390E+02 -0.7072784E+02  0.8159949E+02  0.1070301E+07              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.4405173E-03 -0.7416927E+02 -0.5512759E+02  0.7440293E+02  0.1070301E+07              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.3865718E-03 -0.8384160E+02 -0.4097322E+02  0.6714077E+02  0.1070301E+07              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02 -0.3357598E-03 -0.9082046E+02 -0.2826723E+02  0.5991913E+02  0.1070301E+07              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02 -0.2883420E-03 -0.9539407E+02 -0.1699210E+02  0.5283218E+02  0.1070301E+07              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.2444893E-03 -0.9784548E+02 -0.7112702E+01  0.4596184E+02  0.1070301E+07              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.2042933E-03 -0.9844927E+02  0.1421245E+01  0.3937763E+02  0.1070301E+07              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.1677767E-03 -0.9746876E+02  0.8672700E+01  0.3313692E+02  0.1070301E+07              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.1349027E-03 -0.9515367E+02  0.1471492E+02  0.2728528E+02  0.1070301E+07              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02 -0.1055849E-03 -0.9173827E+02  0.1962916E+02  0.2185709E+02  0.1070301E+07              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.7969553E-04 -0.8744002E+02  0.2350249E+02  0.1687623E+02  0.1070301E+07              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.5707407E-04 -0.8245855E+02  0.2642580E+02  0.1235692E+02  0.1070301E+07              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.3753430E-04 -0.7697510E+02  0.2849195E+02  0.8304607E+01  0.1070301E+07              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.2087129E-04 -0.7115228E+02  0.2979411E+02  0.4716920E+01  0.1070301E+07              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.6867431E-05 -0.6513413E+02  0.3042426E+02  0.1584636E+01  0.1070301E+07              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02  0.4702192E-05 -0.5904651E+02  0.3047199E+02 -0.1107332E+01  0.1070301E+07              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02  0.1406509E-04 -0.5299766E+02  0.3002336E+02 -0.3378975E+01  0.1070301E+07              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02  0.2144733E-04 -0.4707903E+02  0.2916004E+02 -0.5254254E+01  0.1070301E+07              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02  0.2707009E-04 -0.4136616E+02  0.2795859E+02 -0.6760208E+01  0.1070301E+07              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02  0.3114690E-04 -0.3591984E+02  0.2648996E+02 -0.7926123E+01  0.1070301E+07              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02  0.3388128E-04 -0.3078720E+02  0.2481907E+02 -0.8782751E+01  0.1070301E+07              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.3546507E-04 -0.2600300E+02  0.2300464E+02 -0.9361616E+01  0.1070301E+07              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.3607705E-04 -0.2159084E+02  0.2109904E+02 -0.9694380E+01  0.1070301E+07              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.3588213E-04 -0.1756443E+02  0.1914837E+02 -0.9812300E+01  0.1070301E+07              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02  0.3503077E-04 -0.1392888E+02  0.1719256E+02 -0.9745749E+01  0.1070301E+07              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02  0.3365886E-04 -0.1068185E+02  0.1526561E+02 -0.9523825E+01  0.1070301E+07              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02  0.3188774E-04 -0.7814776E+01  0.1339582E+02 -0.9174027E+01  0.1070301E+07              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02  0.2982456E-04 -0.5313935E+01  0.1160622E+02 -0.8722006E+01  0.1070301E+07              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02  0.2756278E-04 -0.3161477E+01  0.9914878E+01 -0.8191381E+01  0.1070301E+07              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02  0.2518286E-04 -0.1336379E+01  0.8335379E+01 -0.7603612E+01  0.1070301E+07              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02  0.2275298E-04  0.1846993E+00  0.6877225E+01 -0.6977934E+01  0.1070301E+07              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02  0.2033001E-04  0.1426643E+01  0.5546297E+01 -0.6331341E+01  0.1070301E+07              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02  0.1796036E-04  0.2415200E+01  0.4345303E+01 -0.5678605E+01  0.1070301E+07              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02  0.1568097E-04  0.3176387E+01  0.3274208E+01 -0.5032344E+01  0.1070301E+07              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2020000E+02  0.1352029E-04  0.3735983E+01  0.2330663E+01 -0.4403105E+01  0.1070301E+07              Line 10(102) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2040000E+02  0.1149923E-04  0.4119106E+01  0.1510403E+01 -0.3799491E+01  0.1070301E+07              Line 10(103) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2060000E+02  0.9632119E-05  0.4349865E+01  0.8076254E+00 -0.3228287E+01  0.1070301E+07              Line 10(104) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2080000E+02  0.7927571E-05  0.4451085E+01  0.2153349E+00 -0.2694618E+01  0.1070301E+07              Line 10(105) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+02  0.6389371E-05  0.4444106E+01 -0.2743369E+00 -0.2202101E+01  0.1070301E+07              Line 10(106) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2120000E+02  0.5017259E-05  0.4348626E+01 -0.6698483E+00 -0.1753014E+01  0.1070301E+07              Line 10(107) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2140000E+02  0.3807668E-05  0.4182621E+01 -0.9799954E+00 -0.1348457E+01  0.1070301E+07              Line 10(108) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+02  0.2754391E-05  0.3962285E+01 -0.1213693E+01 -0.9885197E+00  0.1070301E+07              Line 10(109) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2180000E+02  0.1849196E-05  0.3702039E+01 -0.1379788E+01 -0.6724318E+00  0.1070301E+07              Line 10(110) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+02  0.1082356E-05  0.3414550E+01 -0.1486903E+01 -0.3987190E+00  0.1070301E+07              Line 10(111) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2220000E+02  0.4431267E-06  0.3110793E+01 -0.1543309E+01 -0.1653424E+00  0.1070301E+07              Line 10(112) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2240000E+02 -0.7984404E-07  0.2800132E+01 -0.1556827E+01  0.3017088E-01  0.1070301E+07              Line 10(113) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2260000E+02 -0.4981664E-06  0.2490416E+01 -0.1534749E+01  0.1906077E+00  0.1070301E+07              Line 10(114) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2280000E+02 -0.8234153E-06  0.2188091E+01 -0.1483792E+01  0.3189620E+00  0.1070301E+07              Line 10(115) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+02 -0.1066889E-05  0.1898321E+01 -0.1410062E+01  0.4183387E+00  0.1070301E+07              Line 10(116) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2320000E+02 -0.1239418E-05  0.1625107E+01 -0.1319041E+01  0.4918714E+00  0.1070301E+07              Line 10(117) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+02 -0.1351213E-05  0.1371416E+01 -0.1215589E+01  0.5426505E+00  0.1070301E+07              Line 10(118) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2360000E+02 -0.1411753E-05  0.1139302E+01 -0.1103957E+01  0.5736641E+00  0.1070301E+07              Line 10(119) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2380000E+02 -0.1429715E-05  0.9300289E+00 -0.9878158E+00  0.5877484E+00  0.1070301E+07              Line 10(120) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+02 -0.1412920E-05  0.7441787E+00 -0.8702860E+00  0.5875495E+00  0.1070301E+07              Line 10(121) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2420000E+02 -0.1368312E-05  0.5817610E+00 -0.7539817E+00  0.5754939E+00  0.1070301E+07              Line 10(122) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2440000E+02 -0.1301963E-05  0.4423087E+00 -0.6410556E+00  0.5537673E+00  0.1070301E+07              Line 10(123) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2460000E+02 -0.1219083E-05  0.3249657E+00 -0.5332487E+00  0.5243017E+00  0.1070301E+07              Line 10(124) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2480000E+02 -0.1124059E-05  0.2285644E+00 -0.4319417E+00  0.4887684E+00  0.1070301E+07              Line 10(125) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+02 -0.1020492E-05  0.1516926E+00 -0.3382070E+00  0.4485784E+00  0.1070301E+07              Line 10(126) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2520000E+02 -0.9112564E-06  0.9274964E-01 -0.2528605E+00  0.4048864E+00  0.1070301E+07              Line 10(127) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2540000E+02 -0.7985544E-06  0.4999351E-01 -0.1765118E+00  0.3586009E+00  0.1070301E+07              Line 10(128) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2560000E+02 -0.6839840E-06  0.2157675E-01 -0.1096119E+00  0.3103978E+00  0.1070301E+07              Line 10(129) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2580000E+02 -0.5686072E-06  0.5573886E-02 -0.5249836E-01  0.2607375E+00  0.1070301E+07              Line 10(130) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+02 -0.4530220E-06  0.0000000E+00 -0.5436078E-02  0.2098854E+00  0.1070301E+07              Line 10(131) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.4000000E+03  0.9732876E-01  0.2191027E+04  0.4058500E+03 -0.1543570E-01                             Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)
  0.2536378E+03  0.5000000E-01  0.1302999E+04  0.2594878E+03 -0.8603415E-02                             Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)
   15   15    2                                                                                         Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type
    1    4  0.2000000E-02  0.1550792E+02  0.7439859E+02  0.2139524E+02  0.4600000E+01  0.2200000E+01    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
    2    4  0.1294671E+00  0.4810072E+03  0.2732141E+04  0.4868572E+03  0.6400000E+01  0.2000000E+01    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
    3    4  0.2040306E+00  0.6217994E+03  0.3792017E+04  0.6276494E+03  0.6800000E+01  0.2000000E+01    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
    4    4  0.2569342E+00  0.6832506E+03  0.4316193E+04  0.6891006E+03  0.7000000E+01  0.2000000E+01    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
    5    4  0.2979694E+00  0.7121254E+03  0.4595363E+04  0.7656859E+03  0.7200000E+01  0.1300000E+02    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
    6    4  0.3314977E+00  0.7276037E+03  0.4774013E+04  0.8234372E+03  0.7200000E+01  0.1300000E+02    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
    7    4  0.3598454E+00  0.7352127E+03  0.4888365E+04  0.8589839E+03  0.7200000E+01  0.1320000E+02    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
    8    4  0.3844013E+00  0.7381288E+03  0.4963141E+04  0.8820310E+03  0.7200000E+01  0.1320000E+02    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
    9    4  0.4060611E+00  0.7382135E+03  0.5012855E+04  0.8955473E+03  0.7200000E+01  0.1320000E+02    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   10    4  0.4254365E+00  0.7366378E+03  0.5046666E+04  0.9032010E+03  0.7200000E+01  0.1320000E+02    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   11    4  0.4429637E+00  0.7340744E+03  0.5070009E+04  0.9070970E+03  0.7200000E+01  0.1320000E+02    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   12    4  0.4589648E+00  0.7290626E+03  0.5075105E+04  0.9035541E+03  0.7200000E+01  0.1320000E+02    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   13    4  0.4736843E+00  0.7236759E+03  0.5075117E+04  0.8981971E+03  0.7200000E+01  0.1320000E+02    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   14    4  0.4873125E+00  0.7186892E+03  0.5075109E+04  0.8932013E+03  0.7200000E+01  0.1320000E+02    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   15    4  0.5000000E+00  0.7140522E+03  0.5075110E+04  0.8885344E+03  0.7200000E+01  0.1320000E+02    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   16    5  0.2000000E-02  0.6332178E+02  0.2270485E+03  0.6919692E+02  0.0000000E+00  0.2200000E+01    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   17    5  0.1294671E+00  0.1115547E+04  0.5075277E+04  0.1121397E+04  0.0000000E+00  0.2000000E+01    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   18    5  0.2040306E+00  0.1184108E+04  0.5075199E+04  0.1189958E+04  0.0000000E+00  0.2000000E+01    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   19    5  0.2569342E+00  0.1227377E+04  0.5075162E+04  0.1233227E+04  0.0000000E+00  0.2000000E+01    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   20    5  0.2979694E+00  0.1257258E+04  0.5075157E+04  0.1263108E+04  0.0000000E+00  0.2000000E+01    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   21    5  0.3314977E+00  0.1275951E+04  0.5075150E+04  0.1281801E+04  0.0000000E+00  0.2000000E+01    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   22    5  0.3598454E+00  0.1288521E+04  0.5075147E+04  0.1294371E+04  0.0000000E+00  0.2000000E+01    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   23    5  0.3844013E+00  0.1297242E+04  0.5075146E+04  0.1303092E+04  0.0000000E+00  0.2000000E+01    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   24    5  0.4060611E+00  0.1302724E+04  0.5075137E+04  0.1308574E+04  0.0000000E+00  0.2000000E+01    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   25    5  0.4254365E+00  0.1306014E+04  0.5075131E+04  0.1311864E+04  0.0000000E+00  0.2000000E+01    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   26    5  0.4429637E+00  0.1307903E+04  0.5075128E+04  0.1313753E+04  0.0000000E+00  0.2000000E+01    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   27    5  0.4589648E+00  0.1308892E+04  0.5075122E+04  0.1323708E+04  0.0000000E+00  0.1440000E+02    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   28    5  0.4736843E+00  0.1309259E+04  0.5075121E+04  0.1334388E+04  0.0000000E+00  0.1440000E+02    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   29    5  0.4873125E+00  0.1309212E+04  0.5075118E+04  0.1343026E+04  0.0000000E+00  0.1440000E+02    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
   30    5  0.5000000E+00  0.1308871E+04  0.5075117E+04  0.1350111E+04  0.0000000E+00  0.1440000E+02    Line 17: point#, BC#, Top Y, Top M, Mmax, Vmax, X Mmax, X Vmax
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
