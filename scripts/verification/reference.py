"""Reference computations written for the verification document, independent
of the engine: closed forms of the beam on elastic foundation, a finite-element
tapered pile, the published p-y formulas, a finite-difference pile solver, a
strip (fibre) section and a buckling eigenvalue."""
from __future__ import annotations

from .common import *  # noqa: F401,F403
from .common import _FIGS, _save  # noqa: F401


# ======================================================= 1. closed forms


def bef_solution(EI, k, L, head, v1, v2, x):
    """Beam on elastic foundation (Hetenyi 1946): EI y'''' + k y = 0 on
    0 <= x <= L, free tip (M = V = 0), two head conditions: 1 shear V and
    moment M, 2 shear V and slope S, 4 deflection and moment, 5 deflection
    and slope.  Signs: V = EI y''' and M = EI y'' at the head, x downwards.
    The general solution e^{±βx}(cos βx, sin βx) with its four constants
    fixed by the end conditions.  Returns y, slope, M at x."""
    beta = (k / (4.0 * EI)) ** 0.25
    lam = beta * L
    a, b = 1 + 1j, -1 + 1j

    def basis(xx, n):
        e1 = a ** n * np.exp(a * beta * xx - lam) * beta ** n
        e2 = b ** n * np.exp(b * beta * xx) * beta ** n
        return np.array([e1.real, e1.imag, e2.real, e2.imag])

    rows, rhs = [], []
    if head in (1, 2):
        rows.append(EI * basis(0.0, 3)); rhs.append(v1)
    else:
        rows.append(basis(0.0, 0)); rhs.append(v1)
    if head in (1, 4):
        rows.append(EI * basis(0.0, 2)); rhs.append(v2)
    else:
        rows.append(basis(0.0, 1)); rhs.append(v2)
    rows += [basis(L, 2), basis(L, 3)]
    rhs += [0.0, 0.0]
    C = np.linalg.solve(np.array(rows), np.array(rhs))
    x = np.atleast_1d(np.asarray(x, dtype=float))
    y = np.array([basis(xx, 0) @ C for xx in x])
    s = np.array([basis(xx, 1) @ C for xx in x])
    m = np.array([EI * basis(xx, 2) @ C for xx in x])
    v = np.array([EI * basis(xx, 3) @ C for xx in x])
    return y, s, m, v, beta


def tapered_pile_fe(L, EI_of, k_of, V, head=1, n=800):
    """A pile of bending stiffness EI(x) on springs k(x) (force/length²),
    0 <= x <= L, free tip, head loaded by the shear V with zero moment
    (head 1) or zero slope (head 2), by finite elements: Hermite cubic beam
    elements (exact for a uniform beam under end loads), element stiffness
    and spring matrices by 4-point Gauss quadrature of EI(x) and k(x).  The
    deflection converges as h⁴, so 800 elements leave errors far below the
    tolerances.  Independent of the finite differences of the engine (no
    fictitious nodes, no head condition formed from differences).  Returns
    x, y and M at the nodes (M = EI y'' averaged over the two elements of a
    node)."""
    g, w = np.polynomial.legendre.leggauss(4)
    N = 2 * (n + 1)
    K = np.zeros((N, N))
    le = L / n

    def shapes(xi):
        H = np.array([1 - 3 * xi ** 2 + 2 * xi ** 3, le * (xi - 2 * xi ** 2 + xi ** 3), 3 * xi ** 2 - 2 * xi ** 3,
                      le * (xi ** 3 - xi ** 2)])
        B = np.array([-6 + 12 * xi, le * (-4 + 6 * xi), 6 - 12 * xi, le * (-2 + 6 * xi)]) / le ** 2
        return H, B

    for e in range(n):
        ke = np.zeros((4, 4))
        for gi, wi in zip(g, w):
            xi = 0.5 * (gi + 1.0)
            x = (e + xi) * le
            H, B = shapes(xi)
            ke += 0.5 * le * wi * (EI_of(x) * np.outer(B, B) + k_of(x) * np.outer(H, H))
        K[2 * e:2 * e + 4, 2 * e:2 * e + 4] += ke
    F = np.zeros(N)
    F[0] = V
    free = [i for i in range(N) if not (head == 2 and i == 1)]
    u = np.zeros(N)
    u[free] = np.linalg.solve(K[np.ix_(free, free)], F[free])
    m, cnt = np.zeros(n + 1), np.zeros(n + 1)
    for e in range(n):
        for side in (0, 1):
            _, B = shapes(float(side))
            m[e + side] += EI_of((e + side) * le) * (B @ u[2 * e:2 * e + 4])
            cnt[e + side] += 1
    return np.linspace(0.0, L, n + 1), u[0::2], m / cnt




# ======================================================= 2. p-y curves

# Published p-y formulas, written here from the papers (computation units:
# lb, in; the SI deck of liquefied sand in kN, m).  Each returns p at y >= 0.


def _wedge(phi_deg, gamma, b, z):
    """Reese, Cox and Koop (1974): passive wedge near the surface and flow
    around the pile at depth (K0 = 0.4, Rankine Ka)."""
    phi = math.radians(phi_deg)
    alpha, beta, K0 = phi / 2, math.pi / 4 + phi / 2, 0.4
    Ka = math.tan(math.pi / 4 - phi / 2) ** 2
    tb, tbf, ta, tf = math.tan(beta), math.tan(beta - phi), math.tan(alpha), math.tan(phi)
    shallow = gamma * z * (K0 * z * tf * math.sin(beta) / (tbf * math.cos(alpha)) + tb / tbf * (b + z * tb * ta)
                           + K0 * z * tb * (tf * math.sin(beta) - ta) - Ka * b)
    deep = Ka * b * gamma * z * (tb ** 8 - 1) + K0 * b * gamma * z * tf * tb ** 4
    return min(shallow, deep)


def _chart(vals, r):
    at = [0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6]
    return float(np.interp(min(r, 6.0), at, vals))


_A_STATIC = [2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.88]
_A_CYCLIC = [0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.9, 0.88, 0.88]
_B_STATIC = [2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.5, 0.5]
_B_CYCLIC = [0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.7, 0.55, 0.55, 0.55]


def py_soft_clay(c, gamma, eps50, b, z, cyclic, J=0.5):
    """Matlock (1970); J of API RP 2A for code 15."""
    Xr = max(2.5 * b, 6 * b * c / (gamma * b + J * c))
    pu = min(9.0, 3 + gamma * z / c + J * z / b) * c * b
    y50 = 2.5 * eps50 * b

    def p(y):
        r = y / y50
        if not cyclic:
            return 0.5 * pu * r ** (1 / 3) if r <= 8 else pu
        if r <= 3:
            return 0.5 * pu * r ** (1 / 3)
        pcr = 0.5 * 3 ** (1 / 3) * pu
        if z >= Xr:
            return pcr
        pcx = pcr * z / Xr
        return pcr + (r - 3) * (pcx - pcr) / 12 if r <= 15 else pcx
    return p, pu


def py_stiff_clay_dry(c, gamma, eps50, b, z, cyclic, N, k=0.0):
    """Welch and Reese (1972); with k the initial line k z y caps the curve."""
    pu = min(3 * c * b + gamma * b * z + 0.5 * c * z, 9 * c * b)
    y50 = 2.5 * eps50 * b
    st = 1 + 0.6 * math.log10(N) if cyclic else 1.0

    def p(y):
        r = min(pu, 0.5 * pu * (y / (st * y50)) ** 0.25)
        return min(r, k * z * y) if k > 0 else r
    return p, pu


def py_stiff_clay_wet(c, gamma, eps50, b, z, k, cyclic):
    """Reese, Cox and Koop (1975), stiff clay below free water (constant c, so
    the average strength above the depth is c); the As and Ac charts in their
    polynomial form; the initial line k z y caps every branch."""
    r = z / b
    As = 0.6 if r > 3.3 else min(0.6, 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r ** 3)
    Ac = 0.3 if r > 1.5 else min(0.3, 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r ** 3)
    pc = min((gamma * b + 2.83 * c) * z + 2 * c * b, 11 * c * b)
    y50 = eps50 * b
    kz = k * z

    def p(y):
        if not cyclic:
            ya = As * y50
            if y <= ya:
                v = 0.5 * pc * math.sqrt(y / y50)
            elif y <= 6 * ya:
                v = pc * (0.5 * math.sqrt(y / y50) - 0.055 * (y / ya - 1) ** 1.25)
            elif y <= 18 * ya:
                v = 0.5 * math.sqrt(6 * As) * pc - 0.411 * pc - 0.0625 * pc * (y - 6 * ya) / y50
            else:
                v = 0.5 * math.sqrt(6 * As) * pc - 0.75 * As * pc - 0.411 * pc
        else:
            yp = 4.1 * As * y50
            if y <= 0.6 * yp:
                v = Ac * pc * (1 - abs((y - 0.45 * yp) / (0.45 * yp)) ** 2.5)
            elif y <= 1.8 * yp:
                v = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50
            else:
                v = 0.936 * Ac * pc - 0.102 * pc * yp / y50
        return min(v, kz * y)
    return p, pc


def py_reese_sand(phi, gamma, b, z, k, cyclic):
    """Reese, Cox and Koop (1974): parabola between k z y and pm = B ps at
    b/60, straight line to pu = A ps at 3b/80, then constant."""
    ps = _wedge(phi, gamma, b, z)
    A = _chart(_A_CYCLIC if cyclic else _A_STATIC, z / b)
    B = _chart(_B_CYCLIC if cyclic else _B_STATIC, z / b)
    pu, pm, kz = A * ps, B * ps, k * z
    yu, ym = 3 * b / 80, b / 60
    m = (pu - pm) / (yu - ym)
    n = pm / (m * ym)
    C = pm / ym ** (1 / n)
    yk = (C / kz) ** (n / (n - 1))

    def p(y):
        if y <= yk and y < ym:
            v = kz * y
        elif y <= ym:
            v = C * y ** (1 / n)
        elif y <= yu:
            v = pm + m * (y - ym)
        else:
            v = pu
        return min(v, kz * y)
    return p, pu


def py_api_sand(phi, gamma, b, z, k, cyclic):
    """API RP 2A (1987): p = A pu tanh(k z y / (A pu)), A = max(0.9, 3 - 0.8 z/b)
    static, 0.9 cyclic; pu from the wedge coefficients of Reese, Cox and Koop."""
    ps = _wedge(phi, gamma, b, z)
    A = 0.9 if cyclic else max(0.9, 3 - 0.8 * z / b)
    pu = A * ps
    return (lambda y: pu * math.tanh(k * z * y / pu)), pu


def py_liquefied_sand(b_m, z_m):
    """Rollins et al. (2005), kN/m and mm: p = Pd A (B y)^C up to
    Pd min(15, A (150 B)^C), Pd = b/0.3 m (b <= 0.3 m) or 3.81 ln b + 5.6."""
    w = z_m + 1
    A, B, C = 3e-7 * w ** 6.05, 2.8 * w ** 0.11, 2.85 * w ** -0.41
    Pd = b_m / 0.3 if b_m <= 0.3 else 3.81 * math.log(b_m) + 5.6
    pu = Pd * min(15.0, A * (150 * B) ** C)
    return (lambda y: min(pu, Pd * A * (B * y * 1000) ** C)), pu


def py_weak_rock(qu, rqd, Eir, krm, b, xr):
    """Reese (1997)."""
    alpha = 1 - rqd / 150
    if xr <= 3 * b:
        pu, Kir = alpha * qu * b * (1 + 1.4 * xr / b), Eir * (100 + 400 * xr / (3 * b))
    else:
        pu, Kir = 5.2 * alpha * qu * b, 500 * Eir
    yrm = krm * b
    ya = (pu / (2 * yrm ** 0.25 * Kir)) ** (4 / 3)
    return (lambda y: Kir * y if y < ya else min(pu, 0.5 * pu * (y / yrm) ** 0.25)), pu


def py_vuggy(qu, b):
    """Reese and Nyman (1978), su = qu/2."""
    su = qu / 2
    y1 = 0.0004 * b
    return (lambda y: 2000 * su * y if y < y1 else min(b * su, 0.8 * b * su + 100 * su * (y - y1))), b * su


def py_piedmont(q, b):
    """Simpson and Brown (2003): initial modulus q from the field test."""
    def p(y):
        if y < 0.001 * b:
            return q * b * y
        if y < 0.0375 * b:
            return q * b * y * (1 - 0.21624703162973105 * math.log(1000 * y / b))
        return 0.008112028136109242 * b * b * q
    return p, 0.008112028136109242 * b * b * q


def py_loess(qc, b, s, N, yref=0.117):
    """Johnson et al. (2006), US customary (yref = 0.117 in)."""
    q = qc * (s / (2 * b) + 0.5) if s < 2 * b else qc
    pu = b * 0.409 * q / (1 + 0.24 * math.log(N))
    Ki = pu / yref
    return (lambda y: Ki * y / (1 + (1 + 0.1 * math.exp(-y / yref)) * y / yref)), pu


def py_cemented_silt(c, phi, gamma, b, z, k, cyclic, J=0.5):
    """c-phi soil: the Reese sand construction with a cohesive term of the
    Matlock form, pc = min(3 + gamma z/c + J z/b, 9) c b; pu = A ps + pc at
    3b/80, pm = 1.5 (ps + pc) at b/60 as Kavro defines the curve."""
    ps = _wedge(phi, gamma, b, z)
    pc = min(9.0, 3 + gamma * z / c + J * z / b) * b * c
    A = _chart(_A_CYCLIC if cyclic else _A_STATIC, z / b)
    pu, pm, kz = A * ps + pc, 1.5 * (ps + pc), k * z
    yu, ym = 3 * b / 80, b / 60
    m = (pu - pm) / (yu - ym)
    n = pm / (ym * m)
    C = pm / ym ** (1 / n)
    yk = (C / kz) ** (n / (n - 1))

    def p(y):
        if y <= yk:
            v = kz * y
        elif y <= ym:
            v = C * y ** (1 / n)
        elif y <= yu:
            v = pm + m * (y - ym)
        else:
            v = pu
        return min(v, kz * y)
    return p, pu


def py_user(top, bot, frac):
    def one(pts, y):
        ys, ps = zip(*pts)
        return float(np.interp(y, ys, ps)) if y <= ys[-1] else ps[-1]
    return (lambda y: one(top, y) + (one(bot, y) - one(top, y)) * frac), max(p for _, p in bot)


def _pipe(D, t, nd):
    A = math.pi / 4 * (D ** 2 - (D - 2 * t) ** 2)
    I = math.pi / 64 * (D ** 4 - (D - 2 * t) ** 4)
    return round(A, nd), round(I, nd)



# ======================================================= 3. nonlinear piles


def solve_pile(L, n, EI, V, M, soil, tol=1e-10, max_iter=3000):
    """An independent beam-column on nonlinear Winkler springs: central
    finite differences over n increments with two fictitious nodes beyond
    each end, the whole system solved at once, iterated on the secant moduli
    (later iterations blend the old and the new modulus) until the largest
    change of deflection is below tol times the largest deflection.  Free
    head with shear V = EI d3y/dx3 and moment M = EI d2y/dx2, free tip.
    soil(m, y) -> secant modulus (force/length^2) of node m at deflection y."""
    h = L / n
    N = n + 5
    col = lambda m: m + 1                                 # node m = -1 .. n+3
    y = np.zeros(N)
    Es = np.zeros(n + 2)
    h3, h4 = h ** 3, h ** 4
    for it in range(1, max_iter + 1):
        blend = 1.0 if it <= 60 else 0.5 if it <= 600 else 0.2
        for m in range(1, n + 2):
            e = soil(m, abs(y[col(m)]))
            Es[m] = e if it == 1 else blend * e + (1 - blend) * Es[m]
        A = np.zeros((N, N))
        r = np.zeros(N)
        A[0, col(3)], A[0, col(2)], A[0, col(0)], A[0, col(-1)] = 1, -2, 2, -1
        r[0] = 2 * V * h3 / EI
        A[1, col(0)], A[1, col(1)], A[1, col(2)] = 1, -2, 1
        r[1] = M * h * h / EI
        for m in range(1, n + 2):
            A[m + 1, col(m - 2):col(m + 2) + 1] = [1, -4, 6 + Es[m] * h4 / EI, -4, 1]
        A[n + 3, col(n)], A[n + 3, col(n + 1)], A[n + 3, col(n + 2)] = 1, -2, 1
        A[n + 4, col(n + 3)], A[n + 4, col(n + 2)], A[n + 4, col(n)], A[n + 4, col(n - 1)] = 1, -2, 2, -1
        prev = y
        y = np.linalg.solve(A, r)
        nodes = y[col(1):col(n + 1) + 1]
        change = np.max(np.abs(nodes - prev[col(1):col(n + 1) + 1]))
        if it >= 3 and change <= tol * np.max(np.abs(nodes)):
            break
    Mn = EI * (y[col(0):col(n)] - 2 * y[col(1):col(n + 1)] + y[col(2):col(n + 2)]) / h ** 2
    return y[col(1)], (y[col(2)] - y[col(0)]) / (2 * h), float(Mn[np.argmax(np.abs(Mn))]), it



# ======================================================= 4. sections


class FiberSection:
    """Strain-compatibility analysis of a section in fine strips (2000 across
    the depth), written for this document: plane sections, the internal concrete
    curve of Kavro's section analysis (Ec = 57,000 sqrt(f'c) psi, parabola
    to e0 = 1.7 f'c/Ec, straight to 0.85 f'c at 0.0038; in tension the same
    parabola until the modulus of rupture 7.5 sqrt(f'c) psi, nothing after),
    elastic-perfectly plastic bars or steel.  Units: kips, in, ksi."""

    def __init__(self, D, width_at, bars=(), fc=0.0, steel_wall=None, fy=60.0, Es=29000.0, n=2000):
        self.D = D
        self.h = D / n
        self.y = D / 2 - (np.arange(n) + 0.5) * self.h          # strip centre above the centroid
        self.Ac = np.array([width_at(v) for v in self.y]) * self.h
        self.bars = list(bars)                                   # (y, area)
        self.fc, self.fy, self.Es = fc, fy, Es
        if fc > 0:
            self.Ec = 57.0 * math.sqrt(1000 * fc)
            self.e0 = 1.7 * fc / self.Ec
            self.fr = 0.0075 * math.sqrt(1000 * fc)
        self.steel = steel_wall                                  # (areas per strip) for a pipe

    def concrete(self, e, cracked):
        x = e / self.e0
        s = np.where(e <= 0.0038, np.where(x < 1, self.fc * (2 * x - x * x),
                                           self.fc - (e - self.e0) / (0.0038 - self.e0) * 0.15 * self.fc), 0.0)
        t = -self.fc * (2 * np.abs(x) - x * x)
        return np.where(e > 0, s, np.where(cracked, 0.0, t))

    def forces(self, phi, c, cracked_limit=True):
        """Axial force and moment at curvature phi with the neutral axis c
        below the compression edge (compression positive)."""
        e = phi * (c - (self.D / 2 - self.y))
        F = M = 0.0
        if self.fc > 0:
            sc = self.concrete(e, False)
            if cracked_limit:
                sc = np.where(sc < -self.fr, 0.0, sc)
                # once a strip has cracked every strip below it carries nothing in tension
                bad = np.nonzero((e < 0) & (self.concrete(e, False) < -self.fr))[0]
                if len(bad):
                    sc[bad[0]:] = np.where(e[bad[0]:] <= 0, 0.0, sc[bad[0]:])
            F += np.sum(sc * self.Ac)
            M += np.sum(sc * self.Ac * self.y)
            for yb, ab in self.bars:
                eb = phi * (c - (self.D / 2 - yb))
                sb = max(-self.fy, min(self.fy, self.Es * eb))
                k = min(len(self.y) - 1, int((self.D / 2 - yb) / self.h))
                scb = sc[k]
                F += (sb - scb) * ab
                M += (sb - scb) * ab * yb
        if self.steel is not None:
            ss = np.clip(self.Es * e, -self.fy, self.fy)
            F += np.sum(ss * self.steel)
            M += np.sum(ss * self.steel * self.y)
        return F, M

    def moment(self, phi, P=0.0):
        lo, hi = 1e-6 * self.D, self.D * 1.5
        for _ in range(56):
            mid = 0.5 * (lo + hi)
            F, _ = self.forces(phi, mid)
            if F > P:
                hi = mid
            else:
                lo = mid
        c = 0.5 * (lo + hi)
        return self.forces(phi, c)[1], c

    def curvature_where(self, strain_at, target, lo, hi):
        """The curvature at which strain_at(phi, c) reaches target (bisection)."""
        for _ in range(48):
            mid = math.sqrt(lo * hi)
            _, c = self.moment(mid)
            if strain_at(mid, c) < target:
                lo = mid
            else:
                hi = mid
        return math.sqrt(lo * hi)


def circle_width(D):
    return lambda y: 2 * math.sqrt(max(0.0, (D / 2) ** 2 - y * y))


def whitney_mn(D, width_at, bars, fc, fy, Es, beta1=0.85):
    """ACI rectangular stress block, 0.85 f'c over a = beta1 c, extreme fibre
    strain 0.003, bars by strain compatibility (concrete displaced by the
    bars in compression deducted)."""
    def state(c):
        a = beta1 * c
        ys = np.linspace(D / 2 - a, D / 2, 2001)
        w = np.array([width_at(v) for v in ys])
        Acomp = np.trapz(w, ys)
        C = 0.85 * fc * Acomp
        Mc = 0.85 * fc * np.trapz(w * ys, ys)
        F, M = C, Mc
        for yb, ab in bars:
            eb = 0.003 * (c - (D / 2 - yb)) / c
            sb = max(-fy, min(fy, Es * eb))
            if D / 2 - yb < a:
                sb -= 0.85 * fc
            F += sb * ab
            M += sb * ab * yb
        return F, M
    lo, hi = 0.01 * D, D
    for _ in range(100):
        mid = 0.5 * (lo + hi)
        if state(mid)[0] > 0:
            hi = mid
        else:
            lo = mid
    return state(0.5 * (lo + hi))[1]



# ======================================================= 5. analysis modes


def buckling_load(EI, L, n, k_at):
    """Elastic buckling load of a pile with a free head (no shear, no
    moment) and a free tip on springs k(x): the smallest compression P at
    which the finite-difference system of EI y'''' + P y'' + k y = 0 becomes
    singular, found by bisection on the sign of its determinant (fine mesh,
    n increments)."""
    h = L / n
    N = n + 5
    col = lambda m: m + 1

    def sign_det(P):
        q = P * h * h / EI
        A = np.zeros((N, N))
        A[0, col(3)], A[0, col(2)], A[0, col(0)], A[0, col(-1)] = 1, -2 + q, 2 - q, -1
        A[1, col(0)], A[1, col(1)], A[1, col(2)] = 1, -2, 1
        for m in range(1, n + 2):
            x = (m - 1) * h
            A[m + 1, col(m - 2):col(m + 2) + 1] = [1, -4 + q, 6 - 2 * q + k_at(x) * h ** 4 / EI, -4 + q, 1]
        A[n + 3, col(n)], A[n + 3, col(n + 1)], A[n + 3, col(n + 2)] = 1, -2, 1
        A[n + 4, col(n + 3)], A[n + 4, col(n + 2)], A[n + 4, col(n)], A[n + 4, col(n - 1)] = 1, -2 + q, 2 - q, -1
        return np.linalg.slogdet(A)[0]

    s0 = sign_det(0.0)
    # march up to the first sign change, then bisect
    step = math.pi ** 2 * EI / (4 * L * L) / 4
    lo = 0.0
    hi = step
    while sign_det(hi) == s0:
        lo, hi = hi, hi + step
    for _ in range(40):
        mid = 0.5 * (lo + hi)
        if sign_det(mid) == s0:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def pipe_props(D, t):
    A = math.pi / 4 * (D ** 2 - (D - 2 * t) ** 2)
    I = math.pi / 64 * (D ** 4 - (D - 2 * t) ** 4)
    return A, I
