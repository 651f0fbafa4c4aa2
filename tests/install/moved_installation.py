#!/usr/bin/env python3
# Installs the built program into a prefix, moves the whole prefix elsewhere and starts the moved
# program with a document on a desktop of its own: it must find its libraries beside itself,
# answer on the session bus, show the document and quit when asked. Checks the desktop entry and
# the bus service file on the way, then installs again and has a bus that knows only the
# installed service file start the program to open a document, as the desktop does.
#
#   moved_installation.py BUILD_DIR   (run inside tests/desktop/run-on-virtual-desktop)
import os, shlex, shutil, subprocess, sys, tempfile, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from pdf_files import line_pdf  # noqa: E402

APP_ID = "io.tessary.Tessary"
OBJECT_PATH = "/io/tessary/Tessary"


def log(*args):
    print("moved_installation:", *args, flush=True)


def wait_for(what, check, program, timeout=30.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if program is not None and program.poll() is not None:
            raise AssertionError(f"the program ended with {program.returncode} before {what}")
        result = check()
        if result:
            return result
        time.sleep(0.2)
    raise AssertionError(f"timed out waiting until {what}")


def read_entries(path):
    entries = {}
    for line in open(path, encoding="utf-8"):
        if "=" in line and not line.startswith(("#", "[")):
            key, value = line.rstrip("\n").split("=", 1)
            entries[key] = value
    return entries


def check_tree(prefix, installed_at):
    for relative in ("bin/tessary", "bin/tessary-client", "lib/libpdfcore.so", "lib/libtessary_pdfium.so",
                     "lib/libpdfium.so", f"share/applications/{APP_ID}.desktop",
                     f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
                     f"share/dbus-1/services/{APP_ID}.service"):
        assert os.path.isfile(os.path.join(prefix, relative)), f"{relative} was not installed"

    entry_path = os.path.join(prefix, "share/applications", f"{APP_ID}.desktop")
    check = subprocess.run(["desktop-file-validate", entry_path], capture_output=True, text=True)
    report = check.stdout + check.stderr
    assert check.returncode == 0 and "error:" not in report, f"desktop entry: {report}"
    entry = read_entries(entry_path)
    # Both name the program where it was installed: the desktop and the bus start it by path.
    assert entry["Exec"] == f'"{installed_at}/bin/tessary" %F', entry["Exec"]
    assert entry["Icon"] == APP_ID and "application/pdf" in entry["MimeType"].split(";")
    assert entry["DBusActivatable"] == "true"
    return entry

    service = read_entries(os.path.join(prefix, "share/dbus-1/services", f"{APP_ID}.service"))
    assert service["Name"] == APP_ID, service
    assert shlex.split(service["Exec"]) == [os.path.join(installed_at, "bin/tessary"),
                                            "--gapplication-service"], service


def bus_answers():
    introspect = subprocess.run(
        ["gdbus", "introspect", "--session", "--dest", APP_ID, "--object-path", OBJECT_PATH],
        capture_output=True, text=True)
    return (introspect.returncode == 0 and "interface org.freedesktop.Application" in
            introspect.stdout and "Open(" in introspect.stdout)


def document_window(pid, title):
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                            "--name", title.replace(".", r"\.")], capture_output=True, text=True)
    return found.stdout.split()


def loaded_libraries(pid):
    with open(f"/proc/{pid}/maps") as maps:
        # The path is the sixth field and may hold spaces.
        fields = (line.rstrip("\n").split(maxsplit=5) for line in maps)
        return {f[5] for f in fields if len(f) == 6 and f[5].endswith(".so")}


def start_session_bus(work, prefix, env, stderr):
    """A session bus that knows only the service files installed under `prefix`; the process
    and its address. What the programs it starts write to their standard error goes to
    `stderr`."""
    config = os.path.join(work, "bus.conf")
    with open(config, "w") as f:
        f.write(f"""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={work}/bus</listen>
  <servicedir>{prefix}/share/dbus-1/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
    bus = subprocess.Popen(["dbus-daemon", "--nofork", "--print-address=1",
                            f"--config-file={config}"], env=env, stdout=subprocess.PIPE,
                           stderr=stderr, text=True)
    return bus, bus.stdout.readline().strip()


def started_by_bus(work, prefix, env, document):
    bus, address = start_session_bus(work, prefix, env, subprocess.DEVNULL)
    pid = None
    try:
        bus_env = dict(env, DBUS_SESSION_BUS_ADDRESS=address)

        def call(*args):
            return subprocess.run(["gdbus", "call", "--session", *args], env=bus_env,
                                  capture_output=True, text=True, timeout=30)

        opened = call("--dest", APP_ID, "--object-path", OBJECT_PATH, "--method",
                      "org.freedesktop.Application.Open", f"['file://{document}']", "{}")
        assert opened.returncode == 0, f"the bus did not start the program: {opened.stderr}"
        owner = call("--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus",
                     "--method", "org.freedesktop.DBus.GetConnectionUnixProcessID", APP_ID)
        assert owner.returncode == 0, owner.stderr
        pid = int(owner.stdout.strip().strip("(),").split()[-1])
        assert os.path.realpath(f"/proc/{pid}/exe") == os.path.join(prefix, "bin/tessary")
        wait_for("the started program shows the document",
                 lambda: document_window(pid, "contract.pdf"), None)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+q"], check=True)
        wait_for("the started program ends", lambda: not os.path.exists(f"/proc/{pid}"), None,
                 timeout=20)
        pid = None
        log("the bus started the installed program, which opened the document and quit")
    finally:
        if pid is not None and os.path.exists(f"/proc/{pid}"):
            os.kill(pid, 9)
        bus.kill()
        bus.wait()


def main():
    build = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="tessary-install-")
    program = output = None
    try:
        # Names with a space and a quote, which the launchers must quote.
        staged = os.path.join(work, "user's programs")
        install = subprocess.run(["cmake", "--install", build, "--prefix", staged],
                                 capture_output=True, text=True)
        assert install.returncode == 0, install.stdout + install.stderr
        moved = os.path.join(work, "moved", "some where")
        os.makedirs(os.path.dirname(moved))
        shutil.move(staged, moved)
        assert not os.path.exists(staged)
        entry = check_tree(moved, staged)
        log("installed, moved; desktop entry and bus service checked")

        home = os.path.join(work, "home")
        os.makedirs(home)
        document = os.path.join(work, "contract.pdf")
        line_pdf(document, "An installed program reads this page.")
        env = {k: v for k, v in os.environ.items()
               if k not in ("PDFCORE_PDFIUM_PATH", "LD_LIBRARY_PATH", "QT_PLUGIN_PATH")}
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"), QT_QPA_PLATFORM="xcb")
        # The window-less actions run from the moved tree with no display at all.
        quiet = {k: v for k, v in env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        quiet["QT_QPA_PLATFORM"] = ""
        action = subprocess.run([os.path.join(moved, "bin/tessary-client"), "action", "compress",
                                 document, "--output", work], env=quiet, capture_output=True,
                                text=True, timeout=60)
        assert action.returncode == 0, action.stdout + action.stderr
        written = action.stdout.strip()
        assert os.path.dirname(written) == work and os.path.isfile(written), written
        assert subprocess.run(["qpdf", "--check", written], capture_output=True).returncode == 0

        output = open(os.path.join(work, "program.log"), "w+")
        program = subprocess.Popen([os.path.join(moved, "bin/tessary"), document], env=env,
                                   cwd=work, stdout=output, stderr=subprocess.STDOUT)

        wait_for("it answers on the session bus", bus_answers, program)
        wait_for("it shows the document", lambda: document_window(program.pid, "contract.pdf"),
                 program)
        # The desktop groups the window under the entry by its window class.
        classes = [subprocess.run(["xprop", "-id", window, "WM_CLASS"], capture_output=True,
                                  text=True).stdout
                   for window in document_window(program.pid, "contract.pdf")]
        assert any(f'"{entry["StartupWMClass"]}"' in c for c in classes), classes
        libraries = loaded_libraries(program.pid)
        for name in ("libpdfcore.so", "libtessary_pdfium.so", "libpdfium.so"):
            assert os.path.join(moved, "lib", name) in libraries, (
                f"{name} was not loaded from the moved tree: {sorted(libraries)}")
        log("answers as", APP_ID, "and shows the document with the moved libraries")

        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+q"], check=True)
        code = program.wait(timeout=20)
        assert code == 0, f"the program ended with {code}"
        log("quit cleanly")

        reinstall = subprocess.run(["cmake", "--install", build, "--prefix", staged],
                                   capture_output=True, text=True)
        assert reinstall.returncode == 0, reinstall.stdout + reinstall.stderr
        started_by_bus(work, staged, env, document)
    except BaseException:
        if program is not None:
            if program.poll() is None:
                program.kill()
            program.wait()
            output.seek(0)
            print(output.read(), file=sys.stderr)
        raise
    finally:
        if output is not None:
            output.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
