#!/usr/bin/env python3
# Corvalle Lyrabel — reads the running program's accessibility tree over AT-SPI
# like a screen reader: checks the lesson book's page tabs and the Welcome
# page's panel, opens the Treble Workpages through AT-SPI actions and checks
# its sheets and fields; prints what a screen reader says on that worksheet.
# Usage: atspi_tree.py TRANSCRIPT_FILE   (exit 1 on a failed check)
import sys
import time

import pyatspi

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def find(root, role, name=None):
    for node, _ in walk(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def wait_for(get, what, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        found = get()
        if found is not None:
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


def frame(title):
    a = app()
    return find(a, pyatspi.ROLE_FRAME, title) if a else None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press"):
            action.doAction(i)
            return True
    action.doAction(0)
    return True


def states(node):
    return node.getState()


book = wait_for(lambda: frame("Corvalle Lyrabel"), "the lesson window is not in the AT-SPI tree")
check(bool(book.description), "the lesson window has no description")
tabs = find(book, pyatspi.ROLE_PAGE_TAB_LIST, "Lessons")
check(tabs is not None, "the lesson book's tab strip is not a page tab list named Lessons")
if tabs is not None:
    names = [tabs.getChildAtIndex(i).name for i in range(tabs.childCount)
             if tabs.getChildAtIndex(i).getRole() == pyatspi.ROLE_PAGE_TAB]
    check(names[:3] == ["Welcome", "Introduction", "Beats"] and len(names) == 14,
          "lesson page tabs: %r" % names)
    welcome = tabs.getChildAtIndex(0)
    check(states(welcome).contains(pyatspi.STATE_SELECTED), "the Welcome tab is not selected")
panel = find(book, pyatspi.ROLE_PUSH_BUTTON, "Click Here for A Reason to Sing")
check(panel is not None, "no button named Click Here for A Reason to Sing")

# Open the Treble Workpages as a screen-reader user would: press the "Treble"
# tab, then the page's "Workpages" button.
if tabs is not None:
    treble = [tabs.getChildAtIndex(i) for i in range(tabs.childCount) if tabs.getChildAtIndex(i).name == "Treble"][0]
    press(treble)
    time.sleep(0.5)
    check(states(treble).contains(pyatspi.STATE_SELECTED), "pressing the Treble tab did not select it")
    buttons = [n for n, _ in walk(book) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Workpages"
               and states(n).contains(pyatspi.STATE_SHOWING)]
    check(len(buttons) == 1, "%d showing Workpages buttons on the Treble page" % len(buttons))
    if buttons:
        press(buttons[0])

sheet = wait_for(lambda: frame("Treble Workpages"), "the Treble Workpages did not open in the AT-SPI tree")
sheets = find(sheet, pyatspi.ROLE_PAGE_TAB_LIST, "Sheets")
check(sheets is not None, "the worksheet's sheets are not a page tab list")
fields = [n for n, _ in walk(sheet) if n.getRole() == pyatspi.ROLE_TEXT and states(n).contains(pyatspi.STATE_EDITABLE)]
unnamed = [n for n in fields if not n.name]
check(len(fields) > 20 and not unnamed, "%d editable fields, %d without a name" % (len(fields), len(unnamed)))
check(any(n.name == "Letter for note 1 of treble staff 1, on line 2, sheet 1" for n in fields),
      "no field named for the first note of sheet 1")

# What a screen reader says, in tree order, for the worksheet's first sheet.
lines = ["%s, \"%s\"%s" % (sheet.getRoleName(), sheet.name, ": " + sheet.description if sheet.description else "")]
for node, depth in walk(sheet):
    role = node.getRole()
    if role == pyatspi.ROLE_PAGE_TAB:
        st = states(node)
        lines.append("%spage tab, \"%s\"%s%s" % ("  " * depth, node.name,
                     ", selected" if st.contains(pyatspi.STATE_SELECTED) else "",
                     ": " + node.description if node.description and st.contains(pyatspi.STATE_SELECTED) else ""))
    elif role in (pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX) or \
            (role == pyatspi.ROLE_TEXT and states(node).contains(pyatspi.STATE_SHOWING)):
        lines.append("%s%s, \"%s\"" % ("  " * depth, node.getRoleName(), node.name))
with open(sys.argv[1], "w") as out:
    out.write("\n".join(lines) + "\n")
print("\n".join(lines[:12]))
sys.exit(1 if failures else 0)
