#!/usr/bin/python3
# Walks the program's windows as a screen reader does: the document window with a tool open,
# the batch window and the settings window. Each is a window; every control that can take the
# focus has a name (a list box by its label, as its own name is the value it shows), and no two
# controls of a window share one, so that each can be told apart by ear; a choice of segments
# tells which one is on.
import os, subprocess, sys, tempfile, time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from viewer_session import (find, key, log, process_application, showing, walk,  # noqa: E402
                            write_document, BUTTONS)

PROGRAM = sys.argv[1]


def label_of(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if target is not None and target.name.strip():
                    return target.name.strip()
    return ""


def spoken_name(node):
    if node.getRoleName() == "combo box":
        return label_of(node)
    return node.name.strip() or label_of(node)


def faults_in(window):
    faults, seen = [], {}
    for node in walk(window):
        try:
            state = node.getState()
            if not (state.contains(pyatspi.STATE_FOCUSABLE) and showing(node)):
                continue
            role = node.getRoleName()
            if role == "list item":  # an entry of a list, named by its own text
                continue
            name = spoken_name(node)
            if not name:
                faults.append(f"{role} {node.name!r} without a name of its own "
                              f"(under {node.parent.getRoleName()} {node.parent.name!r})")
                continue
            if name in seen:
                faults.append(f"{role} and {seen[name]} both named {name!r}")
            seen[name] = role
        except Exception:
            continue
    return sorted(set(faults))


def toggles_in(window, names):
    # The segments of one choice: toggles, exactly one of them on.
    found = [find(window, {"toggle button", "check box", "radio button"}, name) for name in names]
    on = [n.name for n in found if n.getState().contains(pyatspi.STATE_CHECKED)]
    return [] if len(on) == 1 else [f"of {names} these are on: {on}"]


def window_named(app, name, timeout=20):
    return find(app, {"frame", "window", "dialog"}, name, timeout=timeout)


def main():
    work = tempfile.mkdtemp()
    document = os.path.join(work, "contract.pdf")
    write_document(document)
    env = dict(os.environ,
               HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_DATA_HOME=os.path.join(work, "data"), XDG_CACHE_HOME=os.path.join(work, "cache"),
               LANG="en_US.UTF-8", LANGUAGE="en", LC_ALL="en_US.UTF-8")
    program = subprocess.Popen([PROGRAM, document], env=env)
    faults = {}
    try:
        app = process_application(program.pid)
        main_window = window_named(app, "contract.pdf")
        # A tool open in the panel, with its controls.
        find(app, BUTTONS, "Rotate pages")
        key("ctrl+shift+r")
        time.sleep(1)
        faults["document window with a tool open"] = faults_in(main_window) + [
            f"{name} does not take the focus" for name in ("Annotate", "Reading mode", "Print…")
            if not find(main_window, BUTTONS, name).getState().contains(pyatspi.STATE_FOCUSABLE)]
        key("ctrl+alt+b")
        faults["batch window"] = faults_in(window_named(app, "Batch processing"))
        key("Escape")
        time.sleep(0.5)
        key("ctrl+comma")
        settings = window_named(app, "Settings")
        faults["settings window"] = faults_in(settings) + toggles_in(
            settings, ["System", "Light", "Dark"])
        key("Escape")
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
    failed = False
    for where, found in faults.items():
        for fault in found:
            log(f"{where}: {fault}")
            failed = True
    if failed:
        sys.exit(1)
    log("every focusable control is named and told apart from the others")


if __name__ == "__main__":
    main()
