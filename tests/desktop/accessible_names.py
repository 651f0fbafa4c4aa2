#!/usr/bin/python3
# Walks the program's windows as a screen reader does: the document window with a tool open,
# the batch window and the settings window. Each is a window; every control that can take the
# focus has a name (a list box by its label, as its own name is the value it shows), no two
# controls of a window share one and no two pieces side by side do, so that each can be told
# apart by ear; a choice of segments tells which one is on; a tool opened by its key puts the
# focus on its first control; and choosing another appearance tells no name again.
import os, subprocess, sys, tempfile, time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from viewer_session import (click, find, key, log, process_application, showing,  # noqa: E402
                            walk, write_document, BUTTONS)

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


# Labels and list entries are named by the text they show, which may repeat.
SHOWN_TEXT = {"label", "filler", "panel", "list item", "separator", "static", "table cell", "text",
              "paragraph", "heading", "image"}


def sibling_faults_in(window):
    faults = []
    for node in walk(window):
        named = {}
        try:
            children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception:
            continue
        for child in children:
            try:
                role = child.getRoleName()
                name = spoken_name(child)
                if child is None or role in SHOWN_TEXT or not name:
                    continue
                if name in named:
                    faults.append(f"{named[name]} and {role} side by side both named {name!r}")
                named[name] = role
            except Exception:
                continue
    return sorted(set(faults))


def focused_in(window):
    for node in walk(window):
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        except Exception:
            continue
    return None


def names_told_while(action, seconds=3):
    # Name changes reach a screen reader, which reads them out.
    from gi.repository import GLib
    told = []

    def heard(event):
        try:
            told.append(f"{event.source.getRoleName()} {event.source.name!r}")
        except Exception:
            told.append("a piece gone since")

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
    context = GLib.MainContext.default()
    try:
        action()
        end = time.time() + seconds
        while time.time() < end:
            context.iteration(False)
            time.sleep(0.01)
    finally:
        pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-name")
    return told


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
        # The angle, the rotate form's first control.
        focused = focused_in(main_window)
        faults["document window with a tool open"] = faults_in(main_window) + sibling_faults_in(
            main_window) + [
            f"{name} does not take the focus" for name in ("Annotate", "Reading mode", "Print…")
            if not find(main_window, BUTTONS, name).getState().contains(pyatspi.STATE_FOCUSABLE)
        ] + ([] if focused is not None and spoken_name(focused) == "Angle" else [
            f"the tool opened by its key leaves the focus on "
            f"{focused.getRoleName() + ' ' + repr(focused.name) if focused else 'nothing'}"])
        key("ctrl+alt+b")
        batch = window_named(app, "Batch processing")
        faults["batch window"] = faults_in(batch) + sibling_faults_in(batch)
        key("Escape")
        time.sleep(0.5)
        key("ctrl+comma")
        settings = window_named(app, "Settings")
        faults["settings window"] = faults_in(settings) + sibling_faults_in(settings) + toggles_in(
            settings, ["System", "Light", "Dark"])
        dark = find(settings, {"check box", "toggle button", "radio button"}, "Dark")
        faults["choosing dark"] = [f"{told} tells its name again" for told in names_told_while(
            lambda: click(dark))]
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
