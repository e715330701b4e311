"""Texts of the warnings the engine summarises at the end of its report, by
warning code: used to name the code of each warning read back from a report
(the report prints the texts, not the codes)."""

WARNING_TEXTS = {
    302: ('**** Warning ****', 'An unreasonable value was input for friction angle has been specified', 'for the sand criteria (outside the range of 20 to 48 degrees).'),
    303: ('**** Warning ****', 'An unreasonable value was input for friction angle has been specified', 'for the API sand criteria (outside the range of 20 to 48 degrees).'),
    305: ('***** Warning *****', 'Too many values were calculated for moment-curvature.', 'This usually indicates that the pile is too weak or is under-reinforced, where all reinforcing steel has yielded.', 'The input data should be examined and the amount of steel reinforcement should be increased if necessary.'),
    306: ('Warning - Negative values of bending moment were computed in nonlinear EI computations.',),
    307: ('**** Warning - POSSIBLE INPUT ERROR ****', 'Check the input nonlinear bending data.'),
    308: ('The uniaxial compressive strength of vuggy limestone is outside the range of', '1,000 to 2,500 psi (6,895 to 17,237 kPa).'),
    309: ('The uniaxial compressive strength of vuggy limestone is less than 1,000 psi.',),
    310: ('The uniaxial compressive strength of vuggy limestone is greater than 2,000 psi.',),
    311: ('The uniaxial compressive strength of vuggy limestone is less than 3,447 kPa.',),
    312: ('The uniaxial compressive strength of vuggy limestone is greater than 6,894 kPa.',),
    315: ('Computed pile deflection has exceeded the failure deflection for the vuggy', 'limestone.'),
    316: ('The value of k_rm for weak rock is smaller than 0.00005.',),
    317: ('The value of k_rm for weak rock is greater than 0.0005.',),
    318: ('The pile deflection is less than 1.0E-14.  Kavro used ', 'the limiting value of soil modulus when computing the p-y curve for soft clay.'),
    351: ('**** Warning - Possible Input Data Error ****', 'Values entered for effective unit weights of soil were outside', 'the limits of 0.011574 pci (20 pcf) or 0.0810019 pci (140 pcf)', 'This data may be erroneous.  Please check your data.'),
    352: ('**** Warning - Possible Input Data Error ****', 'Values entered for effective unit weights of soil were outside', 'the limits of 3.15 kN/m3 or 22 kN/m3.', 'The input data for effective unit weight may be erroneous. Please check your data.'),
    353: ('Values of effective unit weight cannot be checked because ', 'general units have been selected.'),
    354: ('**** Warning - Possible Modelling Error ****', '   Warning : The depth of this layer is deeper than the recommended depth limit ', '             for using the p-y criteria for liquefied sand.', '   Please consult the Kavro Technical Manual for additional background ', '   information regarding limitations on the use of the liquefied sand criteria.'),
    355: ('**** Warning - Possible Design Error ****', 'The moment capacity was reached at a compressive strain below 0.003.'),
    356: ('WARNING:  The maximum compression loading specified for the pile buckling ', '          analysis exceeds the structural capacity of the pile. The maximum ', '          compression loading has been reduced to the axial compression ', '          capacity of the pile.'),
    357: ('**** Warning - Push-over Series Ended Early ****', 'A push-over series ended before its last step: a step did not converge or its ', 'pile-head deflection reached the deflection limit. The curve of that series ', 'ends at the last converged step.'),
    360: ('**** Warning - Possible Input Data Error ****', 'An option line is not one of its switch texts with YES or NO; it was read as NO.', 'The switch names and YES/NO are case-sensitive, with one blank between them.'),
    361: ('**** Warning - Possible Input Data Error ****', 'A line holds more values than its item reads; the values left over were not read.', 'A decimal comma (40,5 for 40.5) or a value on the wrong line are the usual causes.'),
    371: ('**** Warning - Slow Convergence ****', 'The plain iteration of one or more solutions stalled at the iteration limit and an accelerated', 'iteration converged. The runtime message file gives the iterations of each.'),
    380: ('**** Warning - Pile Increments Too Long for the Soil Stiffness ****', 'beta*h of the pile, beta = (Es/4EI)^0.25 with the soil modulus near the ground surface and h the', 'increment length, is above 0.3: the results may be off by more than 2 % in deflection and 3 % in', 'moment. The report gives the number of increments that bring beta*h to 0.3.'),
    381: ('**** Warning - Pile-head Stiffness Matrix Not Computed ****', 'A step of the pile-head stiffness computation reached the deflection limit; the report ', 'gives the step and no stiffness matrix.'),
    400: ('**** Warning - Failure for One or More LRFD Load Cases ****',),
    3041: ('The undrained shear strength of soft clay is greater than 8.68 psi (1,250 psf).',),
    3042: ('The undrained shear strength of soft clay is greater than 59.85 kPa.',),
    3051: ('The shear strength of stiff clay with free water is less than 3.47 psi (500 psf).',),
    3052: ('The shear strength of stiff clay with free water is greater than 55.55 psi (8,000 psf).',),
    3053: ('The shear strength of stiff clay with free water is less than 23.94 kPa.',),
    3054: ('The shear strength of stiff clay with free water is greater than 383.04 kPa.',),
    3061: ('The shear strength of stiff clay without free water is less than 3.47 psi (500 psf).',),
    3062: ('The shear strength of stiff clay without free water is greater than 55.55 psi (8,000 psf).',),
    3063: ('The shear strength of stiff clay without free water is less than 23.94 kPa.',),
    3064: ('The shear strength of stiff clay without free water is greater than 383.04 kPa.',),
    3261: ('The shear strength of stiff clay without free water using k is less than 3.47 psi (500 psf).',),
    3262: ('The shear strength of stiff clay without free water using k is greater than 55.55 psi (8,000 psf).',),
    3263: ('The shear strength of stiff clay without free water using k is less than 23.94 kPa.',),
    3264: ('The shear strength of stiff clay without free water using k is greater than 383.04 kPa.',),
    3071: ('The compressive strength of weak rock is less than 100 psi.',),
    3072: ('The compressive strength of weak rock is greater than 1000 psi.',),
    3073: ('The compressive strength of weak rock is less than 689.5 kPa.',),
    3074: ('The compressive strength of weak rock is greater than 6895 kPa.',),
    3091: ('The concrete compressive strength is outside the range of 2,000 to 8,000 psi.',),
    3092: ('The concrete compressive strength is outside the range of 13,790 to 55,160 kPa.',),
    3101: ('The modulus of the reinforcing steel is outside the range of 27,500,000 to 30,500,000 psi.',),
    3102: ('The modulus of the reinforcing steel is outside the range of 189,600,000 to 210,300,000 kPa.',),
    3111: ('The yield strength of the reinforcing steel is outside the range of 38,000 to 80,000 psi.',),
    3112: ('The yield strength of the reinforcing steel is outside the range of 262,000 to 551,600 kPa.',),
    3121: ('The concrete cover is outside the range of 0.8 to 6 inches.',),
    3122: ('The concrete cover is outside the range of 0.02 to 0.16 meters.',),
}


# Other wordings of a code: the SI runs word warning 354 in metres.
WARNING_TEXT_VARIANTS = {
    354: ('**** Warning - Possible Modelling Error ****', '   Warning : The depth of this layer is deeper than the recommended depth ', '             limit for using the p-y criteria for liquefied sand.', '   Please consult the Kavro Technical Manual for additional background ', '   information regarding limitations on the use of the liquefied sand ', '   criteria.'),
}


def warning_code(lines: list[str]) -> int | None:
    """Code of the warning whose summary text is ``lines`` (stripped lines),
    or None when no known text matches."""
    import re

    if lines:
        m = re.fullmatch(r"Warning No\. (\d+)", lines[0].strip())
        if m:
            return int(m.group(1))
    stripped = [x.strip() for x in lines]
    best, best_len = None, 0
    for code, text in [*WARNING_TEXTS.items(), *WARNING_TEXT_VARIANTS.items()]:
        t = [x.strip() for x in text]
        if stripped[: len(t)] == t and len(t) > best_len:
            best, best_len = code, len(t)
    return best
