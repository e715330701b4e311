"""The install: ``cmake --install`` puts the command, the library and its
header under a prefix, the installed command runs from anywhere, and the
package installed by pip (offline) finds that command on PATH outside the
checkout."""
from __future__ import annotations

import os
import shutil
import subprocess
import sys
from pathlib import Path

import pytest

from conftest import EXAMPLES, ROOT


@pytest.fixture(scope="module")
def prefix(kavro_bin, tmp_path_factory):
    build = Path(kavro_bin).parent
    if not (build / "cmake_install.cmake").exists() or shutil.which("cmake") is None:
        pytest.skip(f"{kavro_bin} is not the command of a CMake build tree")
    if not list(build.glob("libkavro.so*")):
        pytest.skip(f"the engine library is not built in {build} (cmake --build {build})")
    dest = tmp_path_factory.mktemp("prefix")
    cp = subprocess.run(["cmake", "--install", str(build), "--prefix", str(dest)], capture_output=True, text=True)
    assert cp.returncode == 0, cp.stdout + cp.stderr
    return dest


def test_cmake_install_puts_command_library_and_header_under_the_prefix(prefix, kavro_bin, tmp_path):
    assert os.access(prefix / "bin" / "kavro", os.X_OK)
    assert list(prefix.glob("lib*/libkavro.so")), "no engine library installed"
    header = (prefix / "include" / "kavro" / "kgo.h").read_text()
    assert "KGO(int32_t version)" in header and "#include \"" not in header  # stands alone
    # the installed command runs from another folder, the build tree out of sight
    deck = tmp_path / "pile.inp"
    shutil.copy(EXAMPLES[0], deck)
    env = {"PATH": f"{prefix / 'bin'}:/usr/bin:/bin", "HOME": str(tmp_path)}
    cp = subprocess.run(["kavro", "run", "pile.inp"], cwd=tmp_path, env=env, capture_output=True, text=True)
    # The same run by the command of the build tree, in a folder of its own:
    # the installed command ends the same way and writes the same results.
    ref = tmp_path / "reference"
    ref.mkdir()
    shutil.copy(EXAMPLES[0], ref / "pile.inp")
    want = subprocess.run([kavro_bin, "run", "pile.inp"], cwd=ref, capture_output=True, text=True)
    assert want.returncode in (0, 1), want.stdout + want.stderr
    assert cp.returncode == want.returncode, cp.stdout + cp.stderr
    assert cp.stdout.replace(str(tmp_path), "") == want.stdout.replace(str(ref), ""), cp.stdout
    assert (tmp_path / "pile.plot").read_bytes() == (ref / "pile.plot").read_bytes()
    # the runtime message file names the folder of the run
    assert ((tmp_path / "pile.messages").read_text().replace(str(tmp_path), "")
            == (ref / "pile.messages").read_text().replace(str(ref), ""))
    report = (tmp_path / "pile.report").read_text()
    assert "The analysis ended normally." in report and "Output Summary for Load Case No. 1:" in report


def test_pip_installed_package_finds_the_installed_command(prefix, tmp_path):
    venv = tmp_path / "venv"
    made = subprocess.run([sys.executable, "-m", "venv", "--system-site-packages", str(venv)], capture_output=True,
                          text=True)
    if made.returncode != 0:
        pytest.skip(f"no venv module: {made.stderr.strip()[-200:]}")
    # pip builds in the folder it installs from: install from a copy so the
    # checkout stays clean
    src = tmp_path / "src"
    shutil.copytree(ROOT / "python", src, ignore=shutil.ignore_patterns("tests", "build", "*.egg-info",
                                                                      "__pycache__"))
    pip = subprocess.run([str(venv / "bin" / "pip"), "install", "-q", "--no-build-isolation", "--no-deps",
                          "--no-index", str(src)], capture_output=True, text=True)
    assert pip.returncode == 0, pip.stdout + pip.stderr
    work = tmp_path / "work"
    work.mkdir()
    shutil.copy(EXAMPLES[0], work / "pile.inp")
    script = ("import kavro, kavro.deck\n"
              "r = kavro.run('pile.inp', out='out')\n"
              "print(kavro.__file__); print(kavro.find_kavro()); print(r.status_text); print(len(r.summary))\n")
    env = {"PATH": f"{prefix / 'bin'}:/usr/bin:/bin", "HOME": str(tmp_path), "MPLBACKEND": "Agg"}
    cp = subprocess.run([str(venv / "bin" / "python"), "-c", script], cwd=work, env=env, capture_output=True,
                        text=True)
    assert cp.returncode == 0, cp.stderr
    where, command, status, cases = cp.stdout.splitlines()
    assert where.startswith(str(venv)) and command == str(prefix / "bin" / "kavro")
    assert status.startswith("completed") and int(cases) > 0
