#!/usr/bin/env python3
# Installs the built program and runs its file-manager menu entries as Nautilus, Dolphin and Nemo
# would, on files with hostile names, while the program is closed: the session bus (which knows
# only the installed service file) starts it for each request. Checks that nothing is replaced,
# that each file is reported as it should be, that the results are shown in the file manager and
# that the program ends once its alerts are answered.
#
#   file_manager_entries.py BUILD_DIR FAKE_FILE_MANAGER TRANSLATIONS_DIR
#   (run inside tests/desktop/run-on-virtual-desktop)
import glob, hashlib, os, re, shlex, shutil, subprocess, sys, tempfile, time
import xml.etree.ElementTree as ElementTree
from urllib.parse import unquote, urlparse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from pdf_files import numbered_pdf  # noqa: E402
from moved_installation import (APP_ID, document_window, read_entries,  # noqa: E402
                                start_session_bus, wait_for)

MESSAGES = ["compressPDF", "mergePDFs", "openInApp", "extractText", "pdfToImages"]


def log(*args):
    print("file_manager_entries:", *args, flush=True)


def english(translations):
    texts = {}
    for path in glob.glob(os.path.join(translations, "*_en.ts")):
        for message in ElementTree.parse(path).getroot().iter("message"):
            forms = [f.text or "" for f in message.iter("numerusform")]
            texts[message.findtext("source")] = forms[0] if forms else (
                message.findtext("translation") or "")
    return texts


def desktop_entry_command(exec_line, files):
    # The Exec rules of desktop entries: the file's string escapes first, then quoted
    # arguments in which \" \` \$ and \\ stand for the character; %F is the files.
    value = re.sub(r"\\(.)", lambda m: {"s": " ", "n": "\n", "t": "\t", "r": "\r"}.get(
        m.group(1), m.group(1) if m.group(1) == "\\" else "\\" + m.group(1)), exec_line)
    arguments, i = [], 0
    while i < len(value):
        if value[i] == " ":
            i += 1
            continue
        if value[i] == '"':
            i += 1
            argument = ""
            while value[i] != '"':
                if value[i] == "\\" and value[i + 1] in '"`$\\':
                    i += 1
                argument += value[i]
                i += 1
            i += 1
            arguments.append(argument)
            continue
        end = value.find(" ", i)
        end = len(value) if end < 0 else end
        word = value[i:end]
        i = end
        if word == "%F":
            arguments.extend(files)
        else:
            arguments.append(word.replace("%%", "%"))
    return arguments


def snapshot(folder):
    state = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                state[path] = hashlib.sha256(f.read()).hexdigest()
    return state


class Session:
    """A session bus that knows only the installed service file, and a file manager on it."""

    def __init__(self, work, prefix, env, fake_file_manager):
        # What the started program writes to its standard error arrives here.
        self.log_path = os.path.join(work, "program.log")
        self.log = open(self.log_path, "w")
        self.bus, address = start_session_bus(work, prefix, env, self.log)
        self.env = dict(env, DBUS_SESSION_BUS_ADDRESS=address)
        self.shown_path = os.path.join(work, "shown.txt")
        self.shown_file = open(self.shown_path, "w")
        self.files = subprocess.Popen([fake_file_manager], env=self.env, stdout=self.shown_file)
        wait_for("the file manager is on the bus",
                 lambda: open(self.shown_path).read().startswith("ready"), self.files)

    def program_log(self):
        self.log.flush()
        return open(self.log_path, encoding="utf-8", errors="replace").read()

    def shown(self):
        lines = open(self.shown_path, encoding="utf-8").read().split("\n")[1:]
        return [unquote(urlparse(line).path) for line in lines if line]

    def program_pid(self):
        owner = subprocess.run(
            ["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
             "/org/freedesktop/DBus", "--method",
             "org.freedesktop.DBus.GetConnectionUnixProcessID", APP_ID],
            env=self.env, capture_output=True, text=True)
        if owner.returncode != 0:
            return None
        return int(owner.stdout.strip().strip("(),").split()[-1])

    def close(self):
        for process in (self.files, self.bus):
            process.kill()
            process.wait()
        self.log.close()
        self.shown_file.close()


def alerts_on_screen(pid):
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                            "--name", "^Tessary$"], capture_output=True, text=True)
    return found.stdout.split()


def window_names(pid):
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                            "--name", "."], capture_output=True, text=True)
    return [subprocess.run(["xdotool", "getwindowname", w], capture_output=True,
                           text=True).stdout.strip() for w in found.stdout.split()]


def answer_alert(session, pid, said):
    # The alert is on screen and told the journal what it says; Return answers it.
    wait_for(f"the alert saying {said!r}", lambda: said in session.program_log(), None)
    window = wait_for("the alert is on screen", lambda: alerts_on_screen(pid), None)[-1]
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "Return"], check=True)
    wait_for("the alert is answered", lambda: window not in alerts_on_screen(pid), None)


def program_ends(session, pid):
    wait_for("the program ends", lambda: not os.path.exists(f"/proc/{pid}"), None, timeout=30)
    assert session.program_pid() is None


def main():
    build, fake_file_manager, translations = (os.path.abspath(a) for a in sys.argv[1:4])
    text = english(translations)
    work = tempfile.mkdtemp(prefix="tessary-entries-")
    session = None
    try:
        prefix = os.path.join(work, "user's programs")
        install = subprocess.run(["cmake", "--install", build, "--prefix", prefix],
                                 capture_output=True, text=True)
        assert install.returncode == 0, install.stdout + install.stderr
        share = os.path.join(prefix, "share")
        client = os.path.join(prefix, "bin/tessary-client")

        # The entries of the three file managers, each naming the installed client.
        dolphin = os.path.join(share, "kio/servicemenus", f"{APP_ID}.desktop")
        assert os.access(dolphin, os.X_OK), "Dolphin runs only executable service menus"
        sections, section = {}, None
        for line in open(dolphin, encoding="utf-8"):
            line = line.rstrip("\n")
            if line.startswith("["):
                section = sections.setdefault(line.strip("[]"), {})
            elif "=" in line:
                key, value = line.split("=", 1)
                section[key] = value
        assert sections["Desktop Entry"]["Actions"].rstrip(";").split(";") == MESSAGES
        nemo = {m: read_entries(os.path.join(share, "nemo/actions",
                                             f"{APP_ID}.{m}.nemo_action")) for m in MESSAGES}
        scripts = sorted(glob.glob(os.path.join(share, "tessary/nautilus-scripts/Tessary/*")))
        assert len(scripts) == 5 and all(os.access(s, os.X_OK) for s in scripts), scripts
        for message in MESSAGES:
            action = sections[f"Desktop Action {message}"]
            assert len([k for k in action if k.startswith("Name[")]) == 13, action
            assert desktop_entry_command(action["Exec"], ["F"]) == [
                client, "service", message, "F"], action["Exec"]
            assert shlex.split(nemo[message]["Exec"].replace("%F", "F")) == [
                client, "service", message, "F"], nemo[message]
        assert nemo["mergePDFs"]["Selection"] == "m"
        log("the entries of Dolphin, Nemo and Nautilus name the installed client")

        # Files with names a careless command line would run or split.
        inputs = os.path.join(work, "in")
        os.makedirs(inputs)
        good = os.path.join(inputs, "-rf $(touch PWNED) \"q'`id`.pdf")
        numbered_pdf(good, 30)
        pre = subprocess.run([client, "action", "compress", good, "--output", work],
                             capture_output=True, text=True, timeout=60)
        assert pre.returncode == 0, pre.stderr
        optimal = os.path.join(inputs, "opt; rm -rf ~ #.PDF")
        shutil.move(pre.stdout.strip(), optimal)
        encrypted = os.path.join(inputs, "locked\nline.pdf")
        subprocess.run(["qpdf", "--encrypt", "user", "owner", "256", "--", good, encrypted],
                       check=True)
        fake = os.path.join(inputs, "fake ✓ $HOME.pdf")
        with open(fake, "w") as f:
            f.write("not a PDF\n")
        other = os.path.join(inputs, "letter.docx")
        with open(other, "w") as f:
            f.write("a letter\n")
        stem = os.path.basename(good)[:-4]
        taken = os.path.join(inputs, stem + text["service.suffix.compressed"] + ".pdf")
        with open(taken, "w") as f:
            f.write("kept")
        before = snapshot(inputs)

        home = os.path.join(work, "home")
        os.makedirs(os.path.join(home, ".config/Tessary"))
        with open(os.path.join(home, ".config/Tessary/Tessary.conf"), "w") as f:
            f.write(f"[General]\napp.outputMode=fixedFolder\napp.outputFolder={inputs}\n"
                    "app.languageOverride=en\n")
        env = {k: v for k, v in os.environ.items()
               if k not in ("PDFCORE_PDFIUM_PATH", "LD_LIBRARY_PATH", "QT_PLUGIN_PATH",
                            "DBUS_SESSION_BUS_ADDRESS")}
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"), QT_QPA_PLATFORM="xcb")
        session = Session(work, prefix, env, fake_file_manager)
        assert session.program_pid() is None

        # Nautilus runs the script with the selected files, in their folder.
        names = [os.path.basename(p) for p in (good, other, optimal, encrypted, fake)]
        compress = [s for s in scripts if os.path.basename(s) == "Compress PDF"][0]
        ran = subprocess.run([compress, *names], cwd=inputs, env=session.env,
                             capture_output=True, text=True, timeout=120)
        assert ran.returncode == 0, ran.stderr
        pid = wait_for("the bus started the program", session.program_pid, None)
        written = os.path.join(inputs, stem + text["service.suffix.compressed"] + " (2).pdf")
        wait_for("the result is shown in the file manager", lambda: session.shown() == [written],
                 None)
        # A request other than "open" shows its alerts and panels, never a document window.
        wait_for("the first alert is on screen", lambda: alerts_on_screen(pid), None)
        assert set(window_names(pid)) == {"Tessary"}, window_names(pid)
        answer_alert(session, pid, text["service.compress.doneTitle"] + ": " +
                     text["doc.compress.alreadyOptimal"] + " |  | " + os.path.basename(optimal))
        answer_alert(session, pid, text["service.error.title"] + ": ")
        program_ends(session, pid)
        # One line per failed file, in the order given; the journal shows line breaks as " | ".
        said = session.program_log()
        failures = said[said.index(text["service.error.title"] + ": "):].splitlines()[0]
        assert failures == (text["service.error.title"] + ": locked | line.pdf: " +
                            text["engine.error.encrypted"] + " | " + os.path.basename(fake) +
                            ": " + text["engine.error.parse"]), failures
        after = snapshot(inputs)
        assert {p: h for p, h in after.items() if p in before} == before, "a file was replaced"
        assert sorted(set(after) - set(before)) == [written], sorted(set(after) - set(before))
        assert subprocess.run(["qpdf", "--check", written], capture_output=True).returncode == 0
        assert not glob.glob(os.path.join(work, "**", "PWNED"), recursive=True)
        assert not os.path.exists(os.path.join(home, "PWNED"))
        log("compress: one result beside the taken name, the optimal one and the failures"
            " reported, nothing replaced, the program ended")

        # Dolphin: PDF to images of 120 pages, the program closed again.
        pages = os.path.join(inputs, "a b.pdf")
        numbered_pdf(pages, 120)
        command = desktop_entry_command(sections["Desktop Action pdfToImages"]["Exec"], [pages])
        ran = subprocess.run(command, env=session.env, capture_output=True, text=True,
                             timeout=120)
        assert ran.returncode == 0, ran.stderr
        images = os.path.join(inputs, "a b" + text["service.suffix.images"])
        wait_for("the folder of pages is shown", lambda: images in session.shown(), None,
                 timeout=90)
        pid = session.program_pid()
        assert sorted(os.listdir(images)) == [f"page-{n:03d}.png" for n in range(1, 121)]
        assert all(open(os.path.join(images, n), "rb").read(8) == b"\x89PNG\r\n\x1a\n"
                   for n in os.listdir(images))
        if pid is not None:
            program_ends(session, pid)
        log("images: page-001.png to page-120.png in a new folder, shown; the program ended")

        # Nemo: extract text; a request holding no PDF is refused with its reason.
        command = shlex.split(nemo["extractText"]["Exec"].replace(
            "%F", " ".join(shlex.quote(p) for p in (pages, other))))
        ran = subprocess.run(command, env=session.env, capture_output=True, text=True,
                             timeout=120)
        assert ran.returncode == 0, ran.stderr
        extracted = os.path.join(inputs, "a b.txt")
        wait_for("the text is shown", lambda: extracted in session.shown(), None, timeout=60)
        assert "page 120" in open(extracted, encoding="utf-8").read()
        refused = subprocess.run(command[:-2] + [other], env=session.env, capture_output=True,
                                 text=True, timeout=60)
        assert refused.returncode == 1 and refused.stderr.strip() == text["service.noPdf"], (
            refused.returncode, refused.stderr)
        log("text: written beside the PDF and shown; a request without a PDF is refused")

        # "Open" is the one request that brings a document window, with the PDFs alone.
        command = desktop_entry_command(sections["Desktop Action openInApp"]["Exec"],
                                        [pages, other])
        ran = subprocess.run(command, env=session.env, capture_output=True, text=True,
                             timeout=120)
        assert ran.returncode == 0, ran.stderr
        pid = wait_for("the program runs", session.program_pid, None)
        windows = wait_for("the document shows in a window",
                           lambda: document_window(pid, "a b.pdf"), None)
        subprocess.run(["xdotool", "windowactivate", "--sync", windows[0]], check=False)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+q"], check=True)
        program_ends(session, pid)
        log("open: the PDF shows in a document window; the program quits on Ctrl+Q")
    except BaseException:
        if session is not None:
            print(session.program_log(), file=sys.stderr)
        raise
    finally:
        if session is not None:
            pid = session.program_pid()
            if pid is not None:
                os.kill(pid, 9)
            session.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
