"""The random walk of scripts/walk (run it through that script, which builds
and installs what it needs).

It starts Xvfb, openbox and a scratch copy of the program, then takes the
given number of random actions through whatever window of the program is on
top: clicks on its controls and elsewhere, keys held for a random time (long
enough, now and then, for the key to repeat) and now and then held while
another action opens or closes a window, so that the key comes up in
another window than it went down in, typed text (double quotes and letters
past ASCII too), mouse buttons and wheel steps on the key boxes, clicks on
windows a dialog blocks and raising them as a window manager may. Now and
then it makes its way back to the main window, closing every dialog the way
a person does ("Cancel", "Continue", Escape), and it saves the document,
loads it back and saves it again, comparing the two files.

It stops with a non-zero exit, a screenshot and the windows open, when
- a window does not close within the time allowed when told to,
- a question or message lies behind another window of the program, or the
  main window above a dialog (the window below still blocks every other
  window, but cannot be seen, and the walk would click a blocked window),
- a save, a load or a second save of the same document fails or differs,
- the program ends.

Control positions are the windows' own layouts, in twips (15 to the pixel)
from the window's top-left corner.
"""

import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import time

TWIPS = 15

# ----------------------------------------------------------------- layouts

MAIN = "Halvorn"
MAIN_CONTROLS = {
    "New / Load": (840, 1080, 1215, 375),
    "Save": (840, 1560, 1215, 375),
    "Bind Listing": (840, 2040, 1215, 375),
    "Execute": (840, 2520, 1215, 375),
    "Help": (840, 3000, 1215, 375),
    "Edit": (840, 7560, 1215, 375),
    "Trash": (840, 8040, 1215, 375),
    "list": (2640, 1560, 6855, 7095),
    "Include Binds From": (6660, 660, 1695, 255),
}
ADD_BUTTONS = {kind: (360, 4320 + i * 480, 1695, 375)
               for i, kind in enumerate(["Buy", "Radio", "Chat", "Specialty", "Custom"])}

KEY_BOX_SIZE = (1335, 285)
BUTTON_SIZE = (975, 375)


def at(left, top, size=BUTTON_SIZE):
    return (left, top) + tuple(size)


EDITORS = {
    "Buy Script": {
        "key box": at(1680, 6000, KEY_BOX_SIZE), "Add": at(840, 6600), "Cancel": at(1920, 6600),
        "texts": [],
        "lists": [(240, top, 3255, 315) for top in (1200, 2760, 3960, 4320, 4680, 5040, 5400)],
        "checks": [(left, top, 1455, 255) for left, top in
                   ((240, 1560), (2040, 1560), (240, 1800), (240, 2040), (2040, 2040),
                    (240, 3120), (2040, 3120), (240, 3360), (2040, 3360))],
    },
    "Radio Message Script": {
        "key box": at(1680, 1320, KEY_BOX_SIZE), "Add": at(720, 1920), "Cancel": at(1800, 1920),
        "texts": [], "lists": [(240, 840, 2775, 315)], "checks": [],
    },
    "Chat Script": {
        "key box": at(1680, 2520, KEY_BOX_SIZE), "Add": at(600, 3000), "Cancel": at(1680, 3000),
        "texts": [(240, 1440, 2775, 975)], "lists": [],
        "checks": [(1560, 600, 1095, 255), (1560, 840, 1095, 255)],
    },
    "Specialty Script": {
        "key box": at(2160, 3240, KEY_BOX_SIZE), "Add": at(840, 3720), "Cancel": at(1920, 3720),
        "texts": [], "lists": [(240, 840, 3255, 315)], "checks": [],
    },
    "Custom Script": {
        "key box": at(1680, 4320, KEY_BOX_SIZE), "Add": at(720, 4800), "Cancel": at(1800, 4800),
        "texts": [(240, 840, 2775, 285), (240, 1440, 2775, 2775)], "lists": [], "checks": [],
    },
}

MESSAGE = "Message"
PROMPT = "Prompt"
QUESTIONS = (MESSAGE, PROMPT)
LOAD = "New / Load"
SAVE_AS = "Save As..."
DIALOGS = {
    MESSAGE: {"Continue": (1320, 2160, 1455, 375)},
    PROMPT: {"Yes": at(1080, 2160), "No": at(2160, 2160)},
    LOAD: {"New": at(360, 1080), "Load": at(1440, 1080), "Yes": at(360, 3000), "Cancel": at(1440, 3000),
           "name": (600, 1920, 1575, 285), "files": (240, 1920, 2295, 870)},
    SAVE_AS: {"name": (240, 600, 2295, 285), "files": (240, 900, 2295, 1455),
              "Save": at(360, 2520), "Cancel": at(1440, 2520)},
    "Bind Listing": {"Continue": (7680, 4680, 1215, 375)},
    "Help": dict({f"topic {i}": (360, 1080 + 480 * i, 1455, 375) for i in range(4)},
                 Continue=(6480, 6120, 1215, 375)),
    "Counter-Strike.exe": {"Continue": (1320, 3840, 1335, 375)},
}

# How each window is closed on the way back to the main window: a button or
# a key. An editor's Escape is a key like any other while its key box has
# the focus, so editors are closed by "Cancel".
CLOSE = {name: ("click", "Cancel") for name in EDITORS}
# The New / Load dialog offers no way out until "New" or "Load" is chosen.
CLOSE.update({MESSAGE: ("key", "Escape"), PROMPT: ("key", "Escape"), LOAD: ("click", "Load", "Cancel"),
              SAVE_AS: ("click", "Cancel"), "Bind Listing": ("click", "Continue"), "Help": ("key", "Escape"),
              "Counter-Strike.exe": ("key", "Escape")})

# Keys by their X names; the letters past ASCII are on no key of the
# server's keyboard, and xdotool lends them one.
KEYS = (list("abcdefghijklmnopqrstuvwxyz0123456789")
        + ["w", "w", "w", "Escape", "Escape", "Escape", "space", "Return", "Tab", "BackSpace",
           "F1", "F2", "F5", "F12", "Shift_L", "Control_L", "Up", "Down", "Left", "Right",
           "Insert", "Delete", "Home", "End", "Prior", "Next", "KP_1", "KP_Enter", "KP_Add",
           "comma", "semicolon", "apostrophe", "bracketleft", "slash", "Pause", "exclam",
           "quotedbl", "eacute", "udiaeresis", "ssharp", "EuroSign", "Cyrillic_zhe"])
HOLDS = (0.0, 0.01, 0.03, 0.1, 0.1, 0.2, 0.8)  # 0.8 s lets the key repeat
BUTTONS = (1, 1, 1, 2, 3, 8, 9, 4, 5)          # 4/5 wheel, 8/9 side buttons
# Letters of Windows-1252 past ASCII and two beyond it (saved as "?").
TEXT_CHARS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ,.;:'!?-_+=/()\"\"éÜßñ€жλ"
FILE_NAMES = ("walk", "test", "my script", "a", "b,c", "x.cfg", "", 'say "hi"', "café")
# How often an action runs with a key held through it.
HELD_ACROSS = 0.06


class Failure(Exception):
    pass


class Walk:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.folder = os.path.join(args.build, "walk", str(args.seed))
        self.log_file = None
        self.env = dict(os.environ)
        self.processes = []
        self.program = None
        self.step = 0
        self.saves = 0

    # ------------------------------------------------------------ set-up

    def prepare(self):
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.folder)
        program = os.path.join(self.folder, "program")
        shutil.copytree(self.args.bin or os.path.join(self.args.build, "bin"), program)
        self.game = os.path.join(self.folder, "cstrike") + "/"
        home = os.path.join(self.folder, "home")
        os.makedirs(self.game)
        os.makedirs(home, mode=0o700)
        with open(os.path.join(program, "settings", "settings.kt"), "wb") as f:
            f.write(self.game.encode() + b"\r\n1\r\n")
        with open(os.path.join(program, "settings", "auto.kt"), "wb") as f:
            f.write(b"0\r\n")
        with open(os.path.join(self.game, "config.cfg"), "wb") as f:
            f.write(b"".join(b'bind "%s" "%s"\r\n' % (k, c) for k, c in (
                (b"ESCAPE", b"cancelselect"), (b"w", b"+forward"), (b"SPACE", b"+jump"),
                (b"F5", b"snapshot"), (b"MOUSE1", b"+attack"), (b"MWHEELDOWN", b"invnext"),
                (b"1", b"slot1"), (b"ENTER", b"messagemode"))))
        self.env.update(HOME=home, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=home)
        self.env.pop("QT_QPA_PLATFORMTHEME", None)
        self.binary = os.path.join(program, "halvorn")
        self.log_file = open(os.path.join(self.folder, "actions.log"), "w")

    def start(self):
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp"], pass_fds=(write,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(xvfb)
        os.close(write)
        display = b""
        while not display.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise Failure("Xvfb did not start")
            display += chunk
        os.close(read)
        self.env["DISPLAY"] = ":" + display.decode().strip()
        wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(wm)
        self.wait_for(lambda: self.xprop_root("_NET_SUPPORTING_WM_CHECK") is not None, 10,
                      "openbox did not start")
        self.program = subprocess.Popen([self.binary], env=self.env, cwd=self.folder,
                                        stdout=open(os.path.join(self.folder, "program.log"), "w"),
                                        stderr=subprocess.STDOUT)
        self.processes.append(self.program)
        self.wait_for(lambda: self.main_window() is not None, 30, "the main window did not appear")

    def stop(self):
        for p in reversed(self.processes):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()

    # ------------------------------------------------------------ X

    def run(self, *command, check=False):
        r = subprocess.run(command, env=self.env, capture_output=True, text=True)
        if check and r.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {r.stderr.strip()}")
        return r.stdout

    def xdotool(self, *args):
        return self.run("xdotool", *[str(a) for a in args])

    def xprop_root(self, atom):
        out = self.run("xprop", "-root", "-notype", atom)
        if "#" not in out:
            return None
        return [int(w, 16) for w in out.split("#", 1)[1].replace(",", " ").split()]

    def windows(self):
        """The program's windows on screen, bottom to top: (id, name, x, y, w, h)."""
        ids = self.xprop_root("_NET_CLIENT_LIST_STACKING") or []
        command = []
        for wid in ids:
            command += ["getwindowname", wid, "getwindowgeometry", "--shell", wid]
        lines = self.xdotool(*command).splitlines() if ids else []
        found = []
        # Per window: its name, then WINDOW=, X=, Y=, WIDTH=, HEIGHT=, SCREEN=.
        if len(lines) == 7 * len(ids):
            for i, wid in enumerate(ids):
                name, shell = lines[7 * i], lines[7 * i + 1:7 * i + 7]
                geo = dict(line.split("=", 1) for line in shell)
                found.append((wid, name, int(geo["X"]), int(geo["Y"]), int(geo["WIDTH"]), int(geo["HEIGHT"])))
            return found
        # A window went away meanwhile: one by one.
        for wid in ids:
            out = self.xdotool("getwindowname", wid, "getwindowgeometry", "--shell", wid).splitlines()
            if len(out) != 7:
                continue
            geo = dict(line.split("=", 1) for line in out[1:])
            found.append((wid, out[0], int(geo["X"]), int(geo["Y"]), int(geo["WIDTH"]), int(geo["HEIGHT"])))
        return found

    def main_window(self):
        for w in self.windows():
            if w[1] == MAIN and w[4] >= 600:
                return w
        return None

    def top(self):
        ws = self.windows()
        return ws[-1] if ws else None

    def point(self, window, rect, jitter=True):
        left, top, width, height = (v / TWIPS for v in rect)
        if jitter:
            x = left + width * self.rng.uniform(0.25, 0.75)
            y = top + height * self.rng.uniform(0.3, 0.7)
        else:
            x, y = left + width / 2, top + height / 2
        return window[2] + int(x), window[3] + int(y)

    def click(self, window, rect, button=1):
        x, y = self.point(window, rect)
        self.xdotool("mousemove", "--sync", x, y, "click", button)

    def click_anywhere(self, window, button=1):
        x = window[2] + self.rng.randrange(4, max(5, window[4] - 4))
        y = window[3] + self.rng.randrange(24, max(25, window[5] - 4))
        self.xdotool("mousemove", "--sync", x, y, "click", button)

    def key(self, name, hold=None):
        if hold is None:
            hold = self.rng.choice(HOLDS)
        self.xdotool("keydown", name)
        time.sleep(hold)
        self.xdotool("keyup", name)

    def type_text(self, text):
        if text:
            self.xdotool("type", "--delay", 8, "--", text)

    def random_text(self, longest=20):
        return "".join(self.rng.choice(TEXT_CHARS) for _ in range(self.rng.randint(1, longest)))

    def screenshot(self, name):
        path = os.path.join(self.folder, name)
        self.run("import", "-window", "root", path)
        return path

    # ------------------------------------------------------------ checks

    def wait_for(self, condition, seconds, failure):
        end = time.monotonic() + seconds
        while True:
            if condition():
                return
            if time.monotonic() > end:
                raise Failure(failure)
            time.sleep(0.05)

    def describe(self, windows=None):
        ws = self.windows() if windows is None else windows
        return ", ".join(f'"{w[1]}"' for w in ws) + " (bottom to top)"

    def check_alive(self):
        code = self.program.poll()
        if code is not None:
            raise Failure(f"the program ended (exit status {code})")

    def check_stacking(self):
        """A question or message below another window, or a dialog below the
        main window, still blocks every window of the program below it: the
        program looks as if it stopped answering, and a click on the window
        on top goes to a blocked window. The window manager may take a
        moment to restack, so only a lasting wrong order counts."""
        def wrong():
            names = [w[1] for w in self.windows()]
            if any(n in QUESTIONS for n in names[:-1]):
                return "a question or message lies behind another window"
            if MAIN in names and names.index(MAIN) > 0:
                return "the main window lies above a dialog that blocks it"
            return None
        if not wrong():
            return
        end = time.monotonic() + self.args.timeout
        while time.monotonic() < end:
            time.sleep(0.2)
            if not wrong():
                return
        raise Failure(f"{wrong()}: {self.describe()}")

    def all_windows(self):
        """Every named X window, mapped or not, with its state, for the report."""
        out = []
        for line in self.run("xwininfo", "-root", "-tree").splitlines():
            line = line.strip()
            if not line.startswith("0x") or '"' not in line:
                continue
            wid = line.split()[0]
            stats = self.run("xwininfo", "-id", wid, "-stats")
            state = next((l.split(":", 1)[1].strip() for l in stats.splitlines() if "Map State" in l), "?")
            out.append(f"{line}  [{state}]")
        return out

    def log(self, text):
        self.log_file.write(f"{self.step} {text}\n")
        self.log_file.flush()

    # ------------------------------------------------------------ back to main

    def open_popups(self):
        """The program's drop-down lists and menus that are open: windows of
        its own straight on the root, which the window manager does not
        manage."""
        found = []
        for line in self.run("xwininfo", "-root", "-children").splitlines():
            line = line.strip()
            if line.startswith("0x") and '"halvorn"' in line and " 1x1+" not in line:
                wid = line.split()[0]
                if "IsViewable" in self.run("xwininfo", "-id", wid, "-stats"):
                    found.append(wid)
        return found

    def close_popups(self):
        for _ in range(3):
            if not self.open_popups():
                return
            self.key("Escape", 0.05)
            time.sleep(0.2)

    def close_top(self, window):
        name = window[1]
        how, *what = CLOSE.get(name, ("key", "Escape"))
        if how == "key":
            self.key(what[0], 0.05)
            return f"the {what[0]} key"
        controls = EDITORS.get(name) or DIALOGS.get(name, {})
        for i, button in enumerate(what):
            if i:
                time.sleep(0.2)
                window = self.top()
            self.click(window, controls[button])
        return " then ".join(f'"{b}"' for b in what)

    def back_to_main(self):
        for _ in range(40):
            self.check_alive()
            ws = self.windows()
            if not ws:
                raise Failure("the program shows no window")
            top = ws[-1]
            if len(ws) == 1 and top[1] == MAIN:
                return
            if top[1] == MAIN:
                raise Failure("the main window lies above a dialog: " + self.describe(ws))
            before = [w[0] for w in ws]

            def answered():
                return [w[0] for w in self.windows()] != before

            # An open drop-down list takes the first click or key for itself,
            # so a window gets a second chance once the lists are closed.
            for attempt in (1, 2):
                self.close_popups()
                self.log(f"close '{top[1]}'")
                said = self.close_top(top)
                try:
                    self.wait_for(answered, self.args.timeout, "")
                    break
                except Failure:
                    if attempt == 2:
                        raise Failure(f'"{top[1]}" stops answering: {said} changes nothing within '
                                      f"{self.args.timeout} s, twice; open: {self.describe(ws)}")
        raise Failure("no way back to the main window: " + self.describe())

    def wait_window(self, name, seconds=None):
        found = []

        def shown():
            t = self.top()
            if t and t[1] == name:
                found.append(t)
                return True
            return False

        try:
            self.wait_for(shown, seconds or self.args.timeout, "")
        except Failure:
            raise Failure(f'"{name}" does not open; open: {self.describe()}')
        return found[-1]

    # ------------------------------------------------------------ save and load back

    def save_as(self, name):
        main = self.main_window()
        self.click(main, MAIN_CONTROLS["Save"])
        dialog = self.wait_window(SAVE_AS)
        self.click(dialog, DIALOGS[SAVE_AS]["name"])
        self.xdotool("key", "ctrl+a")
        self.type_text(name)
        self.key("Return", 0.03)
        end = time.monotonic() + self.args.timeout
        while time.monotonic() < end:
            top = self.top()
            if top and top[1] == MAIN:
                return
            if top and top[1] == PROMPT:  # an older file of that name: replace it
                self.click(top, DIALOGS[PROMPT]["Yes"])
            elif top and top[1] == MESSAGE:
                raise Failure(f"saving {name}.cfg gives a message; open: {self.describe()}")
            time.sleep(0.05)
        raise Failure(f"saving {name}.cfg does not end; open: {self.describe()}")

    def load(self, name):
        main = self.main_window()
        self.click(main, MAIN_CONTROLS["New / Load"])
        dialog = self.wait_window(LOAD)
        self.click(dialog, DIALOGS[LOAD]["Load"])
        time.sleep(0.2)
        self.type_text(name)  # picks the file in the list by its name
        time.sleep(0.1)
        dialog = self.top()
        self.click(dialog, DIALOGS[LOAD]["Yes"])
        end = time.monotonic() + self.args.timeout
        while time.monotonic() < end:
            top = self.top()
            if top and top[1] == MAIN:
                return
            if top and top[1] == PROMPT:  # unsaved changes: discard them
                self.click(top, DIALOGS[PROMPT]["Yes"])
            elif top and top[1] == MESSAGE:
                raise Failure(f"{name}.cfg, just saved, does not load back: a message; open: {self.describe()}")
            time.sleep(0.05)
        raise Failure(f"loading {name}.cfg does not end; open: {self.describe()}")

    def save_load_save(self):
        self.back_to_main()
        self.saves += 1
        first = f"walk_{self.saves:04d}"
        second = first + "_again"
        self.log(f"save {first}.cfg, load it, save it as {second}.cfg")
        self.save_as(first)
        self.load(first)
        self.save_as(second)
        with open(self.game + first + ".cfg", "rb") as f:
            a = f.read()
        with open(self.game + second + ".cfg", "rb") as f:
            b = f.read()
        if a != b:
            raise Failure(f"{first}.cfg loaded and saved again gives a different file ({second}.cfg)")

    # ------------------------------------------------------------ random actions

    def pick(self, weighted):
        total = sum(w for w, _ in weighted)
        r = self.rng.uniform(0, total)
        for w, action in weighted:
            r -= w
            if r <= 0:
                return action
        return weighted[-1][1]

    def on_main(self, w):
        kind = self.rng.choice(list(ADD_BUTTONS))
        control = self.rng.choice(list(MAIN_CONTROLS))
        key = self.rng.choice(KEYS)
        return self.pick([
            (30, (f"add {kind}", lambda: self.click(w, ADD_BUTTONS[kind]))),
            (12, ("pick a script, Edit", lambda: (self.click(w, (2640, 1560, 6855, 2000)),
                                                  self.click(w, MAIN_CONTROLS["Edit"])))),
            (25, (f"click {control}", lambda: self.click(w, MAIN_CONTROLS[control]))),
            (3, ("save, load back, save again", self.save_load_save)),
            (4, (f"key {key}", lambda: self.key(key))),
        ])

    def on_editor(self, w):
        layout = EDITORS[w[1]]
        key = self.rng.choice(KEYS)
        button = self.rng.choice(BUTTONS)
        choices = [
            (15, ("click the key box", lambda: self.click(w, layout["key box"]))),
            (22, (f"key {key}", lambda: self.key(key))),
            (10, (f"button {button} on the key box", lambda: self.click(w, layout["key box"], button))),
            (10, ("Add", lambda: self.click(w, layout["Add"]))),
            (4, ("Cancel", lambda: self.click(w, layout["Cancel"]))),
            (4, ("Escape", lambda: self.key("Escape"))),
            (3, ("Tab", lambda: self.key("Tab", 0.02))),
            (5, ("click anywhere", lambda: self.click_anywhere(w))),
            (3, ("wait", lambda: time.sleep(self.rng.uniform(0.02, 0.4)))),
        ]
        if layout["texts"]:
            box = self.rng.choice(layout["texts"])
            text = self.random_text()
            choices.append((10, (f"type {text!r}", lambda: (self.click(w, box), self.type_text(text)))))
        if layout["lists"]:
            lst = self.rng.choice(layout["lists"])
            keys = [self.rng.choice(("Down", "Up", "Return", "Escape", "Next")) for _ in range(3)]
            choices.append((8, (f"list {keys}", lambda: (self.click(w, lst), [self.key(k, 0.01) for k in keys]))))
        if layout["checks"]:
            check = self.rng.choice(layout["checks"])
            choices.append((3, ("tick", lambda: self.click(w, check))))
        return self.pick(choices)

    def on_dialog(self, w):
        controls = DIALOGS.get(w[1], {})
        key = self.rng.choice(KEYS)
        choices = [(2, ("Escape", lambda: self.key("Escape"))),
                   (2, (f"key {key}", lambda: self.key(key))),
                   (1, ("click anywhere", lambda: self.click_anywhere(w)))]
        for name, rect in controls.items():
            if name == "name":
                text = self.rng.choice(FILE_NAMES) if self.rng.random() < 0.7 else self.random_text(12)
                choices.append((3, (f"name {text!r}", lambda rect=rect, text=text: (
                    self.click(w, rect), self.xdotool("key", "ctrl+a"), self.type_text(text)))))
            elif name == "files":
                choices.append((2, ("pick a file", lambda rect=rect: self.click(w, rect))))
            else:
                choices.append((4, (name, lambda rect=rect: self.click(w, rect))))
        return self.pick(choices)

    def on_blocked(self, ws):
        w = self.rng.choice(ws[:-1])
        if self.rng.random() < 0.3:
            # As a window manager may on a click on a window's frame.
            return (f"raise the blocked '{w[1]}'", lambda: self.xdotool("windowraise", w[0]))
        return (f"click the blocked '{w[1]}'", lambda: self.click_anywhere(w))

    def held_across(self, key, action):
        """Runs `action` with `key` held down, and lets the key go once the
        windows have changed (or a moment later): it comes up in another
        window than it went down in, as when a person holds a key while a
        question opens or closes."""
        before = [w[0] for w in self.windows()]
        self.xdotool("keydown", key)
        try:
            time.sleep(self.rng.choice(HOLDS))
            action()
            end = time.monotonic() + self.rng.choice(HOLDS) + 0.3
            while time.monotonic() < end and [w[0] for w in self.windows()] == before:
                time.sleep(0.05)
            time.sleep(self.rng.choice(HOLDS))
        finally:
            self.xdotool("keyup", key)

    def act(self):
        # The window on top is the one that takes input only in the right
        # order; a main window raised over its dialog would be clicked in
        # vain.
        self.check_stacking()
        ws = self.windows()
        if not ws:
            raise Failure("the program shows no window")
        top = ws[-1]
        if len(ws) > 1 and self.rng.random() < 0.04:
            what, action = self.on_blocked(ws)
        elif top[1] == MAIN and top[4] >= 600:
            what, action = self.on_main(top)
        elif top[1] in EDITORS:
            what, action = self.on_editor(top)
        else:
            what, action = self.on_dialog(top)
        # Not through a save and load, which types file names.
        if self.rng.random() < HELD_ACROSS and not what.startswith("save"):
            key, inner = self.rng.choice(KEYS), action
            what = f"{what}, with {key} held"
            action = lambda: self.held_across(key, inner)
        self.log(f"'{top[1]}': {what}")
        action()

    # ------------------------------------------------------------ the walk

    def walk(self):
        started = time.monotonic()
        next_return = self.rng.randint(20, 120)
        for self.step in range(1, self.args.actions + 1):
            self.act()
            time.sleep(0.03)
            self.check_alive()
            self.check_stacking()
            if self.step >= next_return:
                self.log("back to the main window")
                self.back_to_main()
                next_return = self.step + self.rng.randint(20, 120)
            if self.step % 250 == 0:
                print(f"walk: {self.step} actions, {time.monotonic() - started:.0f} s", flush=True)
        self.back_to_main()
        self.save_load_save()
        return time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(prog="scripts/walk")
    parser.add_argument("--build", required=True)
    parser.add_argument("--timeout", type=float, default=5.0,
                        help="seconds a window has to answer (default 5)")
    parser.add_argument("--bin", help="the program folder to copy (default: bin of the build)")
    parser.add_argument("--keep", action="store_true",
                        help="leave Xvfb, openbox and the program running after a failure")
    parser.add_argument("actions", nargs="?", type=int, default=3000)
    parser.add_argument("seed", nargs="?", type=int)
    args = parser.parse_args()
    # Stopped from outside: clean up as after Ctrl+C.
    signal.signal(signal.SIGTERM, lambda *_: (_ for _ in ()).throw(KeyboardInterrupt()))
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1, 10**9)
    print(f"walk: seed {args.seed}, {args.actions} actions (again: scripts/walk {args.actions} {args.seed})",
          flush=True)

    w = Walk(args)
    try:
        w.prepare()
        w.start()
        seconds = w.walk()
    except Failure as failure:
        shot = w.screenshot("failure.png") if "DISPLAY" in w.env else ""
        print(f"walk: FAILED at action {w.step} of {args.actions} (seed {args.seed}): {failure}", flush=True)
        print(f"walk: screenshot {shot}, actions in {os.path.join(w.folder, 'actions.log')}", flush=True)
        if "DISPLAY" in w.env:
            with open(os.path.join(w.folder, "windows.txt"), "w") as f:
                f.write("\n".join(w.all_windows()) + "\n")
            print(f"walk: every X window, mapped or not, in {os.path.join(w.folder, 'windows.txt')}", flush=True)
        if args.keep:
            print(f"walk: left running on DISPLAY={w.env['DISPLAY']}, processes "
                  f"{' '.join(str(p.pid) for p in w.processes)}", flush=True)
            return 1
        w.stop()
        return 1
    except KeyboardInterrupt:
        w.stop()
        return 130
    except Exception:
        # A fault of the walk itself: no X server or program left behind.
        w.stop()
        raise
    w.stop()
    print(f"walk: {args.actions} actions, seed {args.seed}, {seconds:.0f} s: no window stopped answering, "
          f"{w.saves} documents saved, loaded back and saved again alike", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
