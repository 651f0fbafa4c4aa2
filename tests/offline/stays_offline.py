#!/usr/bin/env python3
# Shows that the program keeps to the user's machine: while it opens documents on a desktop of
# its own, while every tool runs from its form, while it signs, and while the window-less actions
# run, every call that makes a socket or sends through one is traced in every thread and child.
# A connection to an internet address, a routing query (how programs look for a network) or a
# name-resolver socket fails the check and names the call and the program; local sockets (the
# display, the session bus, the keyring) are allowed and listed.
#
#   stays_offline.py BUILD_DIR
import collections, os, re, shutil, subprocess, sys, tempfile, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from pdf_files import line_pdf  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TESTS = os.path.dirname(HERE)
CALLS = ["socket", "socketpair", "connect", "sendto", "sendmsg", "sendmmsg", "writev"]
# Followed to name the program behind every thread and child.
PROCESS_CALLS = ["execve", "execveat", "clone", "clone3", "fork", "vfork"]
INTERNET = {"AF_INET", "AF_INET6"}
# Where the system's name resolver listens, and the C library's name-service cache.
RESOLVER_PATHS = ("/run/systemd/resolve/",)
NSCD_PATHS = ("/run/nscd/", "/var/run/nscd/")


def log(*args):
    print(*args, flush=True)


def traced(trace, command):
    return ["strace", "-f", "-qq", "--seccomp-bpf", "-yy", "-s", "256", "-o", trace,
            "-e", "trace=" + ",".join(CALLS + PROCESS_CALLS), *command]


def private_home(work):
    home = os.path.join(work, "home")
    os.makedirs(home, exist_ok=True)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local/share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), LANG="C.UTF-8")
    env.pop("LANGUAGE", None)
    return env


def documents(work):
    plain = os.path.join(work, "plain.pdf")
    line_pdf(plain, "Nothing on this page leaves the machine.")
    locked = os.path.join(work, "locked.pdf")
    subprocess.run(["qpdf", "--encrypt", "secret", "owner", "256", "--", plain, locked],
                   check=True)
    return plain, locked


# ---- reading a trace ----

LINE = re.compile(r"^(\d+)\s+(.*)$")
CALL = re.compile(r"^(\w+)\((.*)\)\s+=\s+(-?\d+|\?)(.*)$", re.S)
RESUMED = re.compile(r"^<\.\.\. (\w+) resumed>(.*)$", re.S)


def calls(trace, unread):
    """(pid, name, arguments, result) of every finished call, unfinished ones joined up; every
    line that is none of these goes to `unread`, so that a changed trace format cannot pass as
    a quiet program."""
    pending = {}
    with open(trace, errors="replace") as f:
        for raw in f:
            match = LINE.match(raw.rstrip("\n"))
            if not match:
                unread.append(raw.rstrip("\n"))
                continue
            pid, text = int(match.group(1)), match.group(2)
            if text.startswith("+++") or text.startswith("---"):
                continue
            if text.endswith("<unfinished ...>"):
                pending[pid] = text[: -len("<unfinished ...>")].rstrip()
                continue
            resumed = RESUMED.match(text)
            if resumed:
                text = pending.pop(pid, resumed.group(1) + "(") + resumed.group(2)
            call = CALL.match(text)
            if call:
                yield pid, call.group(1), call.group(2), call.group(3)
            else:
                unread.append(raw.rstrip("\n"))


def family_of(arguments):
    match = re.search(r"sa_family=(AF_\w+)", arguments)
    return match.group(1) if match else None


# The kind of socket, as the trace decorates its descriptor: <UNIX:[…]>, <TCP:[…]>, <NETLINK:…>.
FD_KINDS = {"UNIX": "AF_UNIX", "TCP": "AF_INET", "UDP": "AF_INET", "TCPv6": "AF_INET6",
            "UDPv6": "AF_INET6", "NETLINK": "AF_NETLINK", "RAW": "AF_INET", "RAWv6": "AF_INET6",
            "PACKET": "AF_PACKET"}


def kind_of_descriptor(arguments):
    match = re.match(r"\d+<([\w-]+):", arguments)
    if not match:
        return None, ""
    kind = match.group(1).split("-")[0]  # UNIX-STREAM, UNIX-DGRAM: a local socket
    if kind not in FD_KINDS and kind != "socket":
        return None, ""  # a pipe, an event counter: not a socket
    return FD_KINDS.get(kind, kind), arguments.split(">", 1)[0]


class Run:
    def __init__(self, name):
        self.name = name
        self.calls = collections.Counter()
        self.families = collections.Counter()
        self.local_paths = collections.Counter()
        self.faults = []
        self.recognised = 0  # every call read from the trace, sockets or not
        self.unread = []  # trace lines that could not be read


def socket_id(arguments):
    match = re.match(r"\d+<[\w-]+:\[(\d+)", arguments)
    return match.group(1) if match else None


# The C library's name-service cache answers user lookups as well as host lookups over one
# socket; what it is asked tells them apart: the request's second word is its kind.
NSCD_HOST_REQUESTS = {4, 5, 6, 7, 13, 14}  # by name, v6, by address, v6, the hosts map, addrinfo


def nscd_request(arguments):
    data = re.search(r'"((?:[^"\\]|\\.)*)"', arguments)
    if not data:
        return None
    raw = data.group(1).encode("latin-1", "backslashreplace").decode("unicode_escape")
    raw = raw.encode("latin-1", "replace")
    return int.from_bytes(raw[4:8], "little") if len(raw) >= 8 else None


def judge(run, trace):
    programs = {}
    nscd = set()  # the sockets connected to the name-service cache
    for pid, name, arguments, result in calls(trace, run.unread):
        run.recognised += 1
        program = programs.get(pid, "?")
        if name in ("execve", "execveat"):
            path = re.search(r'"([^"]*)"', arguments)
            if result == "0":
                programs[pid] = os.path.basename(path.group(1)) if path else "?"
            continue
        if name in ("clone", "clone3", "fork", "vfork"):
            if result.isdigit():
                programs[int(result)] = program
            continue
        kind, descriptor = kind_of_descriptor(arguments)
        if name == "writev" and kind is None:
            continue  # a file or a pipe, not a socket

        def fault(what):
            run.faults.append(f"{program} (pid {pid}): {name}({arguments[:160]}) = {result}: {what}")

        run.calls[name] += 1
        if name in ("socket", "socketpair"):
            family = arguments.split(",", 1)[0].strip()
            run.families[family] += 1
            if family in INTERNET:
                fault("an internet socket")
            elif family == "AF_NETLINK" and "NETLINK_ROUTE" in arguments:
                fault("a routing socket, used to look for a network")
            elif family not in ("AF_UNIX", "AF_LOCAL", "AF_NETLINK"):
                fault("a socket of a network family")
            continue
        address = family_of(arguments)
        family = address or kind or "?"
        run.families[family] += 1
        if family in INTERNET or kind in INTERNET:
            fault("a connection to an internet address")
        elif family in ("AF_UNIX", "AF_LOCAL"):
            path = re.search(r'sun_path=(@?"[^"]*")', arguments)
            if path:
                where = path.group(1)
                run.local_paths[where + ("" if result == "0" else " (nothing listening)")] += 1
                bare = where.strip('@"')
                if any(bare.startswith(p) for p in RESOLVER_PATHS):
                    fault("a name-resolver socket")
                elif any(bare.startswith(p) for p in NSCD_PATHS) and result == "0":
                    nscd.add(socket_id(arguments))
            elif socket_id(arguments) in nscd and nscd_request(arguments) in NSCD_HOST_REQUESTS:
                fault("a host-name lookup")
        elif family == "AF_NETLINK" and "ROUTE" in descriptor + arguments:
            fault("a routing query, used to look for a network")
        elif family != "AF_NETLINK":
            fault("a call on a socket of a network family")


def summary(run):
    total = sum(run.calls.values())
    calls = ", ".join(f"{n} {c}" for c, n in sorted(run.calls.items())) or "none"
    families = ", ".join(f"{f} {n}" for f, n in sorted(run.families.items())) or "none"
    log(f"{run.name}: {total} calls on sockets ({calls}); families: {families}")
    for path, n in sorted(run.local_paths.items()):
        log(f"    local connection to {path} ({n})")
    for fault in run.faults:
        log(f"    NETWORK: {fault}")


def check_readable(run, local_sockets_expected):
    """A trace that was not understood proves nothing: fail rather than pass on it."""
    problems = []
    if run.unread:
        problems.append(f"{len(run.unread)} trace lines could not be read, e.g. {run.unread[0]!r}")
    if run.recognised == 0:
        problems.append("no call was read from the trace")
    local = run.families["AF_UNIX"] + run.families["AF_LOCAL"]
    if local_sockets_expected and local == 0:
        problems.append("no local socket call was read, though this run talks to the display "
                        "or the session bus")
    if problems:
        raise SystemExit(f"{run.name}: " + "; ".join(problems))


# A program that does what the check must catch, on this machine only: a connection to an
# internet address (the loopback one, nothing listening), a name query to the resolver's
# loopback address, and a connection to the system resolver's local socket.
OFFENDER = r"""
import socket
s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
s.settimeout(1)
s.connect_ex(("127.0.0.1", 9))
query = b"\x12\x34\x01\x00\x00\x01\x00\x00\x00\x00\x00\x00\x07example\x07invalid\x00\x00\x01\x00\x01"
u = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
u.sendto(query, ("127.0.0.53", 53))
r = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
try:
    r.connect("/run/systemd/resolve/io.systemd.Resolve")
except OSError:
    pass
"""


def offender_is_caught(work):
    """The tracer and the judge, as every run below uses them, must see a known offender."""
    trace = os.path.join(work, "offender.trace")
    subprocess.run(traced(trace, [sys.executable, "-c", OFFENDER]), check=True, timeout=60)
    run = Run("a known offender")
    judge(run, trace)
    check_readable(run, local_sockets_expected=True)
    wanted = {"an internet socket", "a connection to an internet address",
              "a name-resolver socket"}
    seen = {what for what in wanted if any(f.endswith(": " + what) for f in run.faults)}
    if seen != wanted or not any(": sendto(" in f for f in run.faults):
        summary(run)
        raise SystemExit("the check does not catch a known offender: missed "
                         + ", ".join(sorted(wanted - seen) or ["the name query"]))
    log(f"a known offender is caught: {len(run.faults)} network calls seen")


# ---- the runs ----

def must_pass(what, completed):
    output = completed.stdout + completed.stderr
    if completed.returncode != 0:
        raise SystemExit(f"{what} failed ({completed.returncode}):\n{output[-4000:]}")
    return output


def tests_passed(what, output):
    # A filter that selects nothing must not pass for a clean run.
    counts = re.findall(r"\[  PASSED  \] (\d+) tests?", output)
    if not counts or int(counts[-1]) == 0:
        raise SystemExit(f"{what} ran no tests:\n{output[-2000:]}")
    return int(counts[-1])


def run_tests(work, name, command, env, filter_=None, wrapper=()):
    trace = os.path.join(work, name.replace(" ", "-") + ".trace")
    arguments = [f"--gtest_filter={filter_}"] if filter_ else []
    completed = subprocess.run([*wrapper, *traced(trace, command + arguments)], env=env,
                               capture_output=True, text=True, timeout=1800)
    count = tests_passed(name, must_pass(name, completed))
    run = Run(f"{name} ({count} tests)")
    judge(run, trace)
    return run


def open_on_desktop(build, work):
    """Inside run-on-virtual-desktop: the program opens each document, then quits."""
    program = os.path.join(build, "bin", "tessary")
    plain, locked = documents(work)
    env = private_home(work)
    env["QT_QPA_PLATFORM"] = "xcb"

    def windows(title):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                               capture_output=True, text=True)
        return found.stdout.split()

    def wait_for(what, check, started, timeout=30.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if started.poll() is not None:
                raise AssertionError(f"the program ended with {started.returncode} before {what}")
            if check():
                return
            time.sleep(0.2)
        raise AssertionError(f"timed out waiting until {what}")

    for document, password in ((plain, None), (locked, "secret")):
        name = os.path.basename(document)
        trace = os.path.join(work, f"open-{name}.trace")
        started = subprocess.Popen(traced(trace, [program, document]), env=env)
        try:
            if password:
                # The password question comes before the document's window.
                wait_for("it asks for the password", lambda: windows("^Tessary$"), started)
                time.sleep(0.5)
                subprocess.run(["xdotool", "type", "--delay", "30", password], check=True)
                subprocess.run(["xdotool", "key", "Return"], check=True)
            wait_for(f"it shows {name}", lambda: windows(re.escape(name)), started)
            time.sleep(1.0)  # let it draw the page
            subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+q"], check=True)
            code = started.wait(timeout=30)
            assert code == 0, f"the program ended with {code}"
        finally:
            if started.poll() is None:
                started.kill()
                started.wait()


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--open-documents":
        open_on_desktop(sys.argv[2], sys.argv[3])
        return
    build = os.path.abspath(sys.argv[1])
    binaries = os.path.join(build, "bin")
    work = tempfile.mkdtemp(prefix="tessary-offline-")
    runs = []
    try:
        offender_is_caught(work)
        env = private_home(work)
        offscreen = dict(env, QT_QPA_PLATFORM="offscreen")

        # Opening documents in the real program.
        opened = subprocess.run(
            [os.path.join(TESTS, "desktop", "run-on-virtual-desktop"), sys.executable,
             os.path.abspath(__file__), "--open-documents", build, work],
            env=env, capture_output=True, text=True, timeout=300)
        must_pass("opening documents on the desktop", opened)
        for name in ("plain.pdf", "locked.pdf"):
            run = Run(f"opening {name}" + (" (password)" if name == "locked.pdf" else ""))
            judge(run, os.path.join(work, f"open-{name}.trace"))
            runs.append(run)

        # Every tool from its form, and the image-conversion window.
        ui_tests = [os.path.join(binaries, "ui_tests")]
        runs.append(run_tests(work, "every tool", ui_tests, offscreen,
                              "*/ToolRunTest.*:ImageConvertTest.*:ImageConvertSceneTest.*"))

        # Signing against a real keyring on a private session bus, and its window.
        runs.append(run_tests(work, "signing", [os.path.join(binaries, "signing_tests")], env,
                              wrapper=[os.path.join(TESTS, "signing", "run-with-keyring")]))
        runs.append(run_tests(work, "signing window", ui_tests, offscreen, "CertificateSignTest.*"))

        # The window-less actions, with no display.
        quiet = {k: v for k, v in env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        plain = os.path.join(work, "plain.pdf")
        out = os.path.join(work, "actions")
        os.makedirs(out)
        client = os.path.join(binaries, "tessary-client")
        for action, extra in (("compress", []), ("strip-metadata", []),
                              ("rotate", ["--degrees", "90"]), ("watermark", ["--text", "Draft"])):
            trace = os.path.join(work, f"action-{action}.trace")
            completed = subprocess.run(
                traced(trace, [client, "action", action, plain, *extra, "--output", out]),
                env=quiet, capture_output=True, text=True, timeout=120)
            written = must_pass(f"the {action} action", completed).strip()
            assert os.path.isfile(written.splitlines()[0]), written
            run = Run(f"action {action}")
            judge(run, trace)
            runs.append(run)
    finally:
        shutil.rmtree(work, ignore_errors=True)

    for run in runs:
        summary(run)
    for run in runs:
        # The actions run without a display or a bus and make no socket at all.
        check_readable(run, local_sockets_expected=not run.name.startswith("action "))
    faults = sum(len(run.faults) for run in runs)
    if faults:
        raise SystemExit(f"{faults} network calls seen")
    log("no network connection in any run")


if __name__ == "__main__":
    main()
