#!/usr/bin/env python3
# Corvalle Lyrabel — checking a worksheet as a screen-reader user: opens the
# Treble Workpages through AT-SPI actions, types two answers (one right, one
# wrong) through the fields' editable text, presses Ctrl+Return, and reads the
# fields' descriptions and the "Your answers" window; writes what a screen
# reader says of the checked sheet.
# Usage: atspi_checking.py TRANSCRIPT_FILE   (exit 1 on a failed check)
import subprocess
import sys
import time

import pyatspi

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(root, role, name=None):
    for node in walk(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def wait_for(get, what, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        found = get()
        if found:
            return found
        time.sleep(0.2)
    print("FAIL:", what)
    sys.exit(1)


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name in ("corvalle-lyrabel", "Corvalle Lyrabel"):
            return a
    return None


def top(role, title):
    a = app()
    if a is None:
        return None
    for i in range(a.childCount):
        w = a.getChildAtIndex(i)
        if w is not None and w.getRole() == role and w.name == title:
            return w
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press"):
            action.doAction(i)
            return
    action.doAction(0)


def field(sheet, name):
    for n in walk(sheet):
        if n.getRole() == pyatspi.ROLE_TEXT and n.name == name:
            return n
    return None


book = wait_for(lambda: top(pyatspi.ROLE_FRAME, "Corvalle Lyrabel"), "the lesson window is not in the AT-SPI tree")
tabs = wait_for(lambda: find(book, pyatspi.ROLE_PAGE_TAB_LIST, "Lessons"), "no lesson tabs")
treble = [tabs.getChildAtIndex(i) for i in range(tabs.childCount) if tabs.getChildAtIndex(i).name == "Treble"][0]
press(treble)
time.sleep(0.5)
buttons = [n for n in walk(book) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Workpages"
           and n.getState().contains(pyatspi.STATE_SHOWING)]
check(len(buttons) == 1, "%d showing Workpages buttons on the Treble page" % len(buttons))
press(buttons[0])
sheet = wait_for(lambda: top(pyatspi.ROLE_FRAME, "Treble Workpages"), "the Treble Workpages did not open")

first = wait_for(lambda: field(sheet, "Letter for note 1 of treble staff 1, on line 2, sheet 1"), "no first field")
second = field(sheet, "Letter for note 2 of treble staff 1, in space 3, sheet 1")
check(second is not None, "no second field")
first.queryEditableText().insertText(0, "g", 1)   # line 2 of the treble staff: G
second.queryEditableText().insertText(0, "E", 1)  # space 3 is C
check(first.queryText().getText(0, -1) == "g", "the first field holds %r" % first.queryText().getText(0, -1))

# Ctrl+Return with the focus in the worksheet, as a learner presses it.
first.queryComponent().grabFocus()
time.sleep(0.5)
subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+Return"], check=False)

summary = wait_for(lambda: top(pyatspi.ROLE_DIALOG, "Your answers"), "\"Your answers\" is not in the tree after Ctrl+Return")
check(first.description.startswith("Right"), "first field: %r" % first.description)
check(second.description.startswith("Wrong: This note sits in the third space of the treble staff: C."),
      "second field: %r" % second.description)
third = field(sheet, "Letter for note 3 of treble staff 1, on line 1, sheet 1")
check(third is not None and third.description.startswith("Not answered"),
      "third field: %r" % (third.description if third else None))
check("1 of 23 right" in summary.description, "summary description: %r" % summary.description)
check(first.queryText().getText(0, -1) == "g", "checking changed the first field")

lines = ["dialog, \"%s\": %s" % (summary.name, summary.description)]
for n in walk(summary):
    if n.getRole() == pyatspi.ROLE_LIST_ITEM:
        lines.append("  list item, \"%s\"" % n.name)
lines.append("frame, \"%s\"" % sheet.name)
for n in walk(sheet):
    if n.getRole() == pyatspi.ROLE_TEXT and n.getState().contains(pyatspi.STATE_SHOWING) and n.description:
        lines.append("  text, \"%s\": %s" % (n.name, n.description))
with open(sys.argv[1], "w") as out:
    out.write("\n".join(lines) + "\n")
print("\n".join(lines[:8]))
sys.exit(1 if failures else 0)
