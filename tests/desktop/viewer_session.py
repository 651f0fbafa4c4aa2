#!/usr/bin/python3
# Drives the real program on a virtual screen, as a user would: opens a file, draws on it, takes
# one drawing back, saves, quits; then outside readers judge the saved file.
#
# The program's controls are found by their accessible names (as assistive technology finds
# them); every action is a real key press or mouse movement on the screen.
import os, subprocess, sys, time, tempfile, json, shutil

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from pdf_files import text_pdf  # noqa: E402

PROGRAM = sys.argv[1]

def log(*args):
    print(*args, flush=True)

def walk(node):
    try:
        yield node
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from walk(child)
    except Exception:
        return

def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None

BUTTONS = {"push button", "toggle button", "check box"}


def find(root, roles, name, timeout=10.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for node in walk(root):
            try:
                if node.getRoleName() in roles and node.name == name and showing(node):
                    return node
            except Exception:
                pass
        time.sleep(0.1)
    raise AssertionError(f"no {'/'.join(sorted(roles))} named {name!r} on screen")

def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)

def centre(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2

def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)

def click(node):
    x, y = centre(node)
    xdotool("mousemove", x, y)
    time.sleep(0.1)
    xdotool("click", "1")
    time.sleep(0.3)

def key(combo):
    xdotool("key", "--clearmodifiers", combo)
    time.sleep(0.4)

def drag(points):
    xdotool("mousemove", *points[0])
    xdotool("mousedown", "1")
    for p in points[1:]:
        time.sleep(0.03)
        xdotool("mousemove", *p)
    time.sleep(0.05)
    xdotool("mouseup", "1")
    time.sleep(0.4)

def write_document(path):
    # Two letter-size pages of text.
    text_pdf(path, ["".join(
        f"BT /F1 14 Tf 72 {720 - 24 * i} Td (Page {number}, line {i + 1}: the quick brown fox.) Tj ET\n"
        for i in range(20)).encode() for number in (1, 2)])


def process_application(pid, timeout=20.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    raise AssertionError("the program never showed a window to assistive technology")


def largest(root, roles):
    best, area = None, 0
    for node in walk(root):
        try:
            if node.getRoleName() in roles and showing(node):
                e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if e.width * e.height > area:
                    best, area = node, e.width * e.height
        except Exception:
            pass
    return best


def annotations(path, subtype):
    # Counts annotations of one kind on each page, as qpdf reads the file.
    data = json.loads(subprocess.run(["qpdf", "--json=1", "--json-key=pages", "--json-key=objects", path],
                                     check=True, capture_output=True, text=True).stdout)
    objects = data["objects"]
    counts = []
    for page in data["pages"]:
        count = 0
        annots = objects[page["object"]].get("/Annots", [])
        if isinstance(annots, str):
            annots = objects[annots]
        for ref in annots:
            annot = objects[ref] if isinstance(ref, str) else ref
            if annot.get("/Subtype") == subtype:
                count += 1
        counts.append(count)
    return counts


def main():
    work = tempfile.mkdtemp()
    document = os.path.join(work, "contract.pdf")
    write_document(document)
    original = open(document, "rb").read()
    env = dict(os.environ,
               HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_DATA_HOME=os.path.join(work, "data"), XDG_CACHE_HOME=os.path.join(work, "cache"),
               LANG="en_US.UTF-8", LANGUAGE="en", LC_ALL="en_US.UTF-8")
    started = time.time()
    program = subprocess.Popen([PROGRAM], env=env)
    try:
        app = process_application(program.pid)
        find(app, {"frame"}, "Tessary", timeout=20)
        log(f"first window after {time.time() - started:.2f} s")
        # Opened as a user opens a file: Ctrl+O, the path typed into the panel, Return.
        key("ctrl+o")
        find(app, {"dialog", "file chooser", "frame"}, "Open")
        xdotool("type", "--delay", "5", document)
        key("Return")
        find(app, {"frame"}, "contract.pdf", timeout=20)
        annotate = find(app, BUTTONS, "Annotate")
        # The pages are the area between the rails, under the tab strip.
        pages = largest(app, {"layered pane"})
        assert pages is not None, "no page area"
        click(annotate)
        click(find(app, BUTTONS, "Draw"))

        # Two strokes across the middle of the page; the second is taken back.
        e = pages.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        cx, cy = e.x + e.width // 2, e.y + e.height // 2
        drag([(cx - 120 + 8 * i, cy - 60 + (i % 5) * 6) for i in range(30)])
        drag([(cx - 120 + 8 * i, cy + 60 - (i % 5) * 6) for i in range(30)])
        find(app, {"frame"}, "contract.pdf*")  # the window shows the unsaved changes
        key("ctrl+z")
        key("ctrl+s")
        find(app, {"frame"}, "contract.pdf")  # and that they are saved
        key("ctrl+q")
        code = program.wait(timeout=20)
        assert code == 0, f"the program ended with {code}"
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()

    saved = open(document, "rb").read()
    assert saved != original, "the file was not saved"
    check = subprocess.run(["qpdf", "--check", document], capture_output=True, text=True)
    assert check.returncode == 0, check.stdout + check.stderr
    counts = annotations(document, "/Ink")
    assert counts == [1, 0], f"ink annotations per page: {counts}"
    # Another reader draws the page with the stroke on it.
    subprocess.run(["mutool", "draw", "-q", "-o", os.path.join(work, "page.png"), document, "1"],
                   check=True, capture_output=True)
    shutil.rmtree(work)
    log("opened, drew, took back, saved and quit; qpdf and MuPDF read the result")


if __name__ == "__main__":
    main()
