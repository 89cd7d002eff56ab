#!/usr/bin/python3
"""Reads the running program's windows as a screen reader does, over AT-SPI.

    accessible_tree.py WINDOW_NAME ROLE GOLDEN UI_FOLDER [FOCUSED]

Finds the program's showing window named WINDOW_NAME and prints every showing
object in it, one a line, indented by depth: role, name, description, states.
It fails (status 1, saying why) when the window's role is not ROLE; when a
showing control that takes the focus has no name; when a name or description
is an object name from the .ui files of UI_FOLDER; when two showing controls
share role and name (the rows of lists and tables aside); or when the showing
controls (role, name, description) differ from the lines of the file GOLDEN
("-" for none: a window whose rows change from run to run); or, with FOCUSED,
when the control with the focus is not the one of that name (a combo box and
its text field have it together). ACCESSIBLE_RECORD=1 in the environment writes GOLDEN from
what is found instead.
"""
import glob
import os
import re
import sys

import pyatspi

APPLICATION = "BRAMTOVE"
FOCUSED = []
ITEMS = {"list item", "table cell", "tree item"}


def states_of(obj):
    kept = [pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED, pyatspi.STATE_CHECKED]
    state = obj.getState()
    return [pyatspi.stateToString(s) for s in kept if state.contains(s)]


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def walk(obj, depth, lines, controls):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is None or not showing(child):
            continue
        role = child.getRoleName()
        states = states_of(child)
        line = "%s[%s] %r" % ("  " * depth, role, child.name)
        if child.description:
            line += " description=%r" % child.description
        if states:
            line += " (" + ", ".join(states) + ")"
        lines.append(line)
        if "focusable" in states:
            controls.append((role, child.name, child.description))
        if "focused" in states and "focusable" in states:
            FOCUSED.append(child.name)
        walk(child, depth + 1, lines, controls)


def find_window(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name != APPLICATION:
            continue
        for j in range(app.childCount):
            window = app.getChildAtIndex(j)
            if window is not None and window.name == name and showing(window):
                return window
    return None


def object_names(ui_folder):
    names = set()
    for path in glob.glob(ui_folder + "/*.ui"):
        with open(path, encoding="utf-8") as ui:
            names.update(re.findall(r'<(?:widget|action) class="[^"]*" name="([^"]+)"', ui.read()))
            ui.seek(0)
            names.update(re.findall(r'<action name="([^"]+)"', ui.read()))
    return names


def main():
    name, role, golden, ui_folder = sys.argv[1:5]
    focused = sys.argv[5] if len(sys.argv) > 5 else None
    window = find_window(name)
    if window is None:
        print("no showing window named %r" % name)
        return 1
    lines = ["[%s] %r" % (window.getRoleName(), window.name)]
    controls = []
    walk(window, 1, lines, controls)
    print("\n".join(lines))
    problems = []
    if window.getRoleName() != role:
        problems.append("the window is a %s, not a %s" % (window.getRoleName(), role))
    names = object_names(ui_folder)
    seen = set()
    for control in controls:
        # The rows of a list or table are its content, not controls: they
        # may be blank or alike.
        if control[0] in ITEMS:
            continue
        if not control[1]:
            problems.append("a %s without a name" % control[0])
        if control[1] in names or control[2] in names:
            problems.append("a %s named by its object name %r" % (control[0], control[1]))
        if control[:2] in seen:
            problems.append("two of %s %r" % control[:2])
        seen.add(control[:2])
    found = [" | ".join(part.replace("\n", "\\n") for part in control) for control in controls]
    if golden != "-":
        if os.environ.get("ACCESSIBLE_RECORD"):
            # Writes the golden list from what is found, to be read through
            # before it is kept.
            with open(golden, "w", encoding="utf-8") as f:
                f.write("".join(line + "\n" for line in found))
        with open(golden, encoding="utf-8") as f:
            expected = [line.rstrip("\n") for line in f if line.strip()]
        if found != expected:
            problems.append("the controls differ from %s:\n  found:    %s\n  expected: %s"
                            % (golden, "\n            ".join(found),
                               "\n            ".join(expected)))
    if focused is not None and set(FOCUSED) != {focused}:
        problems.append("the focus is on %r, not on %r" % (FOCUSED, focused))
    for problem in problems:
        print("PROBLEM: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
