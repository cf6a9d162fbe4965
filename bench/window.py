#!/usr/bin/env python3
"""Plays levels' solutions in the game's real window by the wall clock, and tells what the game spent on them.

Each level is a fresh launch on an X display, with a record in which every level is open, played by a hand of XTEST
events on one connection. Line N of the level's solution is sent half a frame before the game loop's iteration after its
Nth step, so that the game handles it after N steps, as the replay tool does. One line a level:

    L17 cpu 3.66% main 3.29 unnamed 0.24 SDLAudioP2 0.12 | X 0.51% | rss 51.1 MiB hwm 56.3 MiB | won 3 stars | ...

cpu: the game's time on CPU while the solution plays, from a second into the level to its last line, in percent of one
core, from its threads' schedstat, and split by thread (unnamed: the game's own, which decode the music and the effects
and rasterise; ended: those that ended in the span). X: the display server's share of a core over the span. rss: the
peak resident memory sampled in the level; hwm: the kernel's peak over the whole launch, read just before the game is
ended. won: within half a minute of the last line. first picture: from the launch to the first read of the window's
pixels that finds them drawn, ± half the time since the last read that found them blank. late: how late the latest
input was sent. frame 0: found on the loop's grid of 25 ms, or from the trace log where the grid could not be seen.
"""

import argparse
import contextlib
import json
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

from xwindow import XDisplay

ROOT = Path(__file__).resolve().parent.parent
SOLUTIONS = ROOT / "tests" / "solutions"
PLAYTHROUGH = ROOT / "tests" / "playthrough.replay"
RECORD = "glimpZorvoSpace_SO.json"

FRAME = 1 / 40  # seconds
STAGE = (640, 520)
SCREEN = (1024, 768)  # of an X server started here: the game opens its window at 800x650 on it
WARM_UP = 1.0  # seconds after the level's first frame, and after the threads that rasterised it have ended
SETTLE = 30.0  # seconds that a level may take to end after its solution's last line
BAND = 32  # rows of the window read to see whether it shows a picture yet

# On the stage, from the screens' art.
SKIP_BUTTON = (570, 492)  # of both intros
PLAY_BUTTON = (340, 254)

# Lines of the trace log.
GAME_MADE = re.compile("GameEventsManager")  # once the intros are over
MENU_SHOWN = re.compile("mainMenuAnimEnd")
PLAY_PRESSED = re.compile("button playBtn")
LEVEL_OPENED = re.compile("Закончили парсить")  # in the iteration that opens the level, frame 0
LEVEL_WON = re.compile(r"сайчас собрано (\d+)")  # with its stars


def say(text):
    print(text, file=sys.stderr, flush=True)


# The solutions


def read_solution(level):
    """[(frame, action, arguments)] of the level's solution."""
    lines = []
    for text in (SOLUTIONS / f"{level:02d}.replay").read_text(encoding="utf-8").splitlines():
        words = text.split("#", 1)[0].split()
        if words and words[0] != "level":
            lines.append((int(words[0]), words[1], words[2:]))
    return lines


def glide_frames(action, args):
    return int(args[2]) if action == "move" and len(args) == 3 else 0


def hand_events(lines, pointer):
    """[(frame, what, argument)] that the hand sends: 'move' (x, y) on the stage, 'press' True or False, 'key' name.
    A glide is one move a frame, as the replay tool makes it, and the next line first finishes it."""
    events = []
    glide = None  # (first frame, frames, start, target)

    def glide_to(step, frame):
        nonlocal glide, pointer
        first, frames, start, target = glide
        left = (first + frames - step) / frames
        pointer = tuple(to + (begin - to) * left for begin, to in zip(start, target))
        events.append((frame, "move", pointer))
        if step == first + frames:
            glide = None

    waiting = list(reversed(lines))
    for frame in range(max(line[0] + glide_frames(*line[1:]) for line in lines) + 1):
        begun = 0
        while waiting and waiting[-1][0] <= frame:
            _, action, args = waiting.pop()
            begun += 1
            if glide:
                glide_to(glide[0] + glide[1], frame)
            if action in ("click", "press", "move"):
                target = (float(args[0]), float(args[1]))
                if frames := glide_frames(action, args):
                    glide = (frame, frames, pointer, target)
                    continue
                pointer = target
                events.append((frame, "move", pointer))
            if action in ("click", "press"):
                events.append((frame, "press", True))
            if action in ("click", "release"):
                events.append((frame, "press", False))
            if action == "key":
                events.append((frame, "key", args[0]))
        if glide and not begun:
            glide_to(frame, frame)
    return events


def level_button(level):
    """Where the level's button is on the map."""
    found = re.search(rf'name="levelButton_{level}"\s+x="([-\d.]+)"\s+y="([-\d.]+)"',
                      (ROOT / "assets" / "art" / "screens" / "map.xml").read_text(encoding="utf-8"))
    return float(found[1]), float(found[2])


def open_record(replay_tool, folder):
    """A record in which every level is open: the one the whole game leaves, played by the replay tool."""
    subprocess.run([replay_tool, "--data-dir", folder, PLAYTHROUGH], stdout=subprocess.DEVNULL, check=True)
    return Path(folder) / RECORD


# What the game spends, from /proc


def read(path):
    try:
        return Path(path).read_text()
    except (FileNotFoundError, ProcessLookupError):
        return ""


def thread_times(pid):
    """{thread: nanoseconds on CPU} of the live threads."""
    times = {}
    with contextlib.suppress(FileNotFoundError):
        for thread in os.listdir(f"/proc/{pid}/task"):
            if fields := read(f"/proc/{pid}/task/{thread}/schedstat").split():
                times[int(thread)] = int(fields[0])
    return times


def process_time(pid):
    """Nanoseconds on CPU of the whole process, threads that have ended included, in steps of a clock tick."""
    if not (text := read(f"/proc/{pid}/stat")):
        return None
    fields = text.rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1_000_000_000 // os.sysconf("SC_CLK_TCK")


def memory_kib(pid, field):
    """A size from /proc/PID/status, such as VmRSS or VmHWM."""
    found = re.search(rf"^{field}:\s+(\d+) kB", read(f"/proc/{pid}/status"), re.MULTILINE)
    return int(found[1]) if found else 0


def thread_count(pid):
    with contextlib.suppress(FileNotFoundError):
        return len(os.listdir(f"/proc/{pid}/task"))
    return 0


class Meter:
    """The game's time on CPU by thread from now on, and the peak of its resident memory."""

    def __init__(self, pid, server):
        self.pid, self.server = pid, server
        self.started = time.monotonic()
        self.first = thread_times(pid)
        self.seen = dict(self.first)  # a thread that ends keeps the time it was last seen with
        self.process_first = process_time(pid)
        self.server_first = sum(thread_times(server).values()) if server else None
        self.peak_kib = memory_kib(pid, "VmRSS")

    def sample_memory(self):
        self.peak_kib = max(self.peak_kib, memory_kib(self.pid, "VmRSS"))

    def sample(self):
        self.seen.update(thread_times(self.pid))
        self.sample_memory()

    def result(self):
        """The game's CPU, that of each of its threads and the server's, in percent of one core."""
        last = thread_times(self.pid)
        seconds = time.monotonic() - self.started
        process_spent = process_time(self.pid) - self.process_first
        server_spent = sum(thread_times(self.server).values()) - self.server_first if self.server else None
        self.seen.update(last)
        self.sample_memory()

        own_name = read(f"/proc/{self.pid}/comm").strip()
        by_name = {}
        for thread, ns in self.seen.items():
            name = read(f"/proc/{self.pid}/task/{thread}/comm").strip() if thread in last else "ended"
            name = "main" if thread == self.pid else "unnamed" if name == own_name else name
            by_name[name] = by_name.get(name, 0) + ns - self.first.get(thread, 0)
        # Threads that came and went between two samples show only in the process's ticks.
        unseen = process_spent - sum(by_name.values())
        if unseen > 2 * 1_000_000_000 // os.sysconf("SC_CLK_TCK"):
            by_name["ended"] = by_name.get("ended", 0) + unseen

        def percent(ns):
            return ns / 1e9 / seconds * 100

        return {"cpu": percent(sum(by_name.values())),
                "threads": {name: percent(ns) for name, ns in sorted(by_name.items(), key=lambda item: -item[1])},
                "server_cpu": None if server_spent is None else percent(server_spent),
                "rss_mib": self.peak_kib / 1024, "span_s": seconds}


# The game loop's rhythm


def loop_wakes(pid, seconds, quiet=0.008):
    """When the game loop woke from a sleep of at least `quiet`, and how exactly that is known: the main thread's count
    of times it ran is watched."""
    wakes = []
    schedstat = os.open(f"/proc/{pid}/task/{pid}/schedstat", os.O_RDONLY)
    try:
        before = changed = time.monotonic()
        end = before + seconds
        runs = os.pread(schedstat, 128, 0).split()[2]
        while before < end:
            time.sleep(0.0003)
            now_runs, now = os.pread(schedstat, 128, 0).split()[2], time.monotonic()
            if now_runs != runs:
                if before - changed >= quiet:
                    wakes.append(((before + now) / 2, now - before))
                runs, changed = now_runs, now
            before = now
    finally:
        os.close(schedstat)
    return wakes


def frame_grid(wakes):
    """A time on the loop's grid of frames, and the spread of the wakes that came on time about it."""
    exact = [when for when, width in wakes if width < 0.002]
    if len(exact) < 4:
        return None, None
    offsets = sorted((when - exact[0] + FRAME / 2) % FRAME - FRAME / 2 for when in exact)
    middle = statistics.median(offsets)
    near = [offset for offset in offsets if abs(offset - middle) < 0.003]
    # The loop wakes a little after its deadline and never before it: the early edge of the cluster is the grid.
    return exact[0] + near[len(near) // 5], statistics.pstdev(near)


# The display


def is_up(display):
    try:
        XDisplay(display).close()
        return True
    except ConnectionError:
        return False


@contextlib.contextmanager
def x_server(display, size):
    """The display's name and the server's process, on an Xvfb started here unless the display is up already."""
    if display and is_up(display):
        lock = read(f"/tmp/.X{display.lstrip(':').split('.')[0]}-lock").strip()
        yield display, int(lock) if lock.isdigit() else None
        return
    screen = f"{max(size[0], SCREEN[0])}x{max(size[1], SCREEN[1])}x24"
    ready, told = os.pipe()
    server = subprocess.Popen(["Xvfb", *([display] if display else []), "-displayfd", str(told), "-screen", "0",
                               screen, "-nolisten", "tcp"], pass_fds=[told], stderr=subprocess.DEVNULL)
    os.close(told)
    try:
        with os.fdopen(ready) as number:
            if not (started := number.readline().strip()):
                raise SystemExit("Xvfb did not start")
        yield f":{started}", server.pid
    finally:
        server.terminate()
        server.wait()


class Stage:
    """Where the stage lies in the window: at the largest scale that fits, between bars."""

    def __init__(self, x, y, width, height):
        self.scale = min(width / STAGE[0], height / STAGE[1])
        self.corner = (x + (width - round(STAGE[0] * self.scale)) // 2,
                       y + (height - round(STAGE[1] * self.scale)) // 2)

    def on_screen(self, x, y):
        return self.corner[0] + x * self.scale, self.corner[1] + y * self.scale


# One launch


class Game:
    """The game with its trace log on, in a data folder of its own that holds a copy of the record."""

    def __init__(self, binary, display, record, folder):
        data = folder / "glimp-zorvo-space"
        data.mkdir()
        shutil.copy(record, data / RECORD)
        # This stands in for the desktop's browser, should a click land on a link.
        browser = folder / "xdg-open"
        browser.write_text("#!/bin/sh\n")
        browser.chmod(0o755)
        environment = {name: value for name, value in os.environ.items()
                       if name not in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        # There is no sound card: the sound is mixed and paced as for one, and written to nowhere.
        environment.update(DISPLAY=display, XDG_DATA_HOME=str(folder), DBUS_SESSION_BUS_ADDRESS="disabled:",
                           PATH=f"{folder}:{os.environ['PATH']}", SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE="/dev/null")
        self.lines = []  # (when it was read, line)
        self.lock = threading.Lock()
        self.launched = time.monotonic()
        self.process = subprocess.Popen([binary, "--trace"], env=environment, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.pid = self.process.pid
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stderr:
            with self.lock:
                self.lines.append((time.monotonic(), line.decode("utf-8", "replace").rstrip("\n")))

    def find(self, pattern, after=0.0):
        """(when, line) of the first line read since `after` that matches, or None."""
        with self.lock:
            return next(((when, line) for when, line in self.lines if when >= after and pattern.search(line)), None)

    def wait_for(self, pattern, seconds, after=0.0):
        deadline = time.monotonic() + seconds
        while not (found := self.find(pattern, after)):
            self.check_running()
            if time.monotonic() > deadline:
                raise RuntimeError(f"no {pattern.pattern!r} in the trace log after {seconds} s")
            time.sleep(0.01)
        return found

    def check_running(self):
        if self.process.poll() is not None:
            raise RuntimeError(f"the game ended with status {self.process.returncode}")

    def errors(self):
        with self.lock:
            return sum(line.startswith("Error") for _, line in self.lines)

    def stop(self):
        """Ends the game as the desktop would, and gives its status."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=8)
            except subprocess.TimeoutExpired:
                say(f"the game {self.pid} did not end on SIGTERM: killing it")
                self.process.kill()
                self.process.wait()
        self.reader.join(timeout=2)
        return self.process.returncode


def first_picture(x, game):
    """The game's window, and the seconds from the launch to its first picture with the uncertainty of that. A band
    across the window is read until it is no longer all of one colour: the game sends its first picture whole, in one
    request, so the band changes when the window does, and a small one is read in a fraction of a millisecond. The
    picture came between the last blank read's request and the end of the first read that saw it."""
    deadline = game.launched + 10
    while not (window := x.window_of(game.pid)):
        game.check_running()
        if time.monotonic() > deadline:
            raise RuntimeError("the game showed no window")
        time.sleep(0.001)
    blank_since = game.launched
    while True:
        asked = time.monotonic()
        if not x.is_blank(window, BAND):
            seen = time.monotonic()
            return window, (blank_since + seen) / 2 - game.launched, (seen - blank_since) / 2
        if asked > deadline:
            raise RuntimeError("the window stayed blank")
        blank_since = asked
        time.sleep(0.001)


def open_level(x, game, stage, level):
    """Passes the intros, presses Play and then the level's button just after a tick of the loop. Gives the time of the
    level's frame 0, how it was found, and how many threads the game runs when it rasterises nothing."""
    deadline = time.monotonic() + 20
    while not game.find(GAME_MADE):
        game.check_running()
        if time.monotonic() > deadline:
            raise RuntimeError("the intros went on and on")
        x.click(*stage.on_screen(*SKIP_BUTTON))
        time.sleep(0.5)
    game.wait_for(MENU_SHOWN, 15)
    time.sleep(0.2)
    pressed = time.monotonic()
    x.click(*stage.on_screen(*PLAY_BUTTON))
    game.wait_for(PLAY_PRESSED, 3, after=pressed)
    time.sleep(1)  # the map comes in

    quiet_threads = thread_count(game.pid)
    grid, spread = frame_grid(loop_wakes(game.pid, 0.5))
    x.move_pointer(*stage.on_screen(*level_button(level)))
    x.sync()
    expected = None
    if grid is not None:
        tick = grid + (int((time.monotonic() - grid) / FRAME) + 1) * FRAME
        time.sleep(max(0.0, tick + 0.003 - time.monotonic()))
        expected = tick + (int((time.monotonic() - tick) / FRAME) + 1) * FRAME
    sent = time.monotonic()
    x.press(True)
    x.press(False)
    opened, _ = game.wait_for(LEVEL_OPENED, 10, after=sent)
    if expected is not None and expected - 0.001 <= opened <= expected + 4 * FRAME:
        return expected, f"grid ±{spread * 1000:.1f} ms", quiet_threads
    # Else the level's first line in the trace log, which comes soon after its iteration begins.
    return opened - 0.002, "trace", quiet_threads


def play(x, game, stage, events, frame_0, quiet_threads, opts, server):
    """Sends the events on time and measures the span from the warm-up to the last of them, or `--idle` seconds."""
    def due(frame):
        return frame_0 + (frame - 0.5) * FRAME

    end = None if opts.idle else frame_0 + (events[-1][0] if events else 0) * FRAME + opts.extra
    meter, index, late, next_sample = None, 0, 0.0, 0.0
    while True:
        game.check_running()
        now = time.monotonic()
        if meter is None and now >= frame_0 + WARM_UP and (
                thread_count(game.pid) <= quiet_threads or now > frame_0 + WARM_UP + 3):
            meter = Meter(game.pid, server)
            end = end or now + opts.idle
        if index < len(events) and now >= due(frame := events[index][0]):
            late = max(late, now - due(frame))
            for at, what, argument in events[index:]:
                if at != frame:
                    break
                if what == "move":
                    x.move_pointer(*stage.on_screen(*argument))
                elif what == "press":
                    x.press(argument)
                else:
                    x.key(argument)
                index += 1
            if meter:
                meter.sample_memory()
            continue
        if meter and now >= next_sample:
            meter.sample()
            next_sample = now + 0.1
        if meter and now >= end and index == len(events):
            return meter.result() | {"late_ms": late * 1000}
        wake = min(due(events[index][0]) if index < len(events) else now + 0.1,
                   next_sample if meter else now + 0.005, end if meter else now + 0.005)
        # Wake a little early and wait out the rest awake: a sleep overshoots by a fraction of a millisecond.
        if (wait := wake - time.monotonic()) > 0.0005:
            time.sleep(wait - 0.0003 if wait > 0.002 else wait)


def stars_won(game, frame_0):
    """The stars of the level if it was won within half a minute of its solution's end, else None. The trace log tells
    no loss: a level that is lost only stays unwon."""
    deadline = time.monotonic() + SETTLE
    while not (won := game.find(LEVEL_WON, after=frame_0)) and time.monotonic() < deadline:
        time.sleep(0.05)
    return int(LEVEL_WON.search(won[1])[1]) if won else None


def run_level(x, display, server, record, level, opts):
    result = {"level": level}
    with tempfile.TemporaryDirectory(prefix="zorvo-window-") as folder:
        game = Game(opts.game, display, record, Path(folder))
        try:
            window, seconds, error = first_picture(x, game)
            result.update(first_picture_ms=seconds * 1000, first_picture_error_ms=error * 1000)
            x.place(window, 0, 0, *opts.size)
            time.sleep(0.3)
            if (geometry := x.geometry(window))[2:] != tuple(opts.size):
                raise RuntimeError(f"the window is {geometry[2]}x{geometry[3]}")
            stage = Stage(*geometry)

            frame_0, sync, quiet_threads = open_level(x, game, stage, level)
            events = [] if opts.idle else hand_events(read_solution(level), level_button(level))
            result.update(play(x, game, stage, events, frame_0, quiet_threads, opts, server), sync=sync)
            if not opts.idle:
                result["stars"] = stars_won(game, frame_0)
                result["won"] = result["stars"] is not None
            result["hwm_mib"] = memory_kib(game.pid, "VmHWM") / 1024
            result["errors"] = game.errors()
        finally:
            result["status"] = game.stop()
    return result


# The report


def report(result):
    """The level's line: groups of figures between bars."""
    if "error" in result:
        return f"L{result['level']:02d} failed: {result['error']}"
    threads = " ".join(f"{name} {share:.2f}" for name, share in result["threads"].items() if share >= 0.005)
    groups = [f"L{result['level']:02d} cpu {result['cpu']:.2f}% {threads}"]
    if result["server_cpu"] is not None:
        groups.append(f"X {result['server_cpu']:.2f}%")
    groups.append(f"rss {result['rss_mib']:.1f} MiB hwm {result['hwm_mib']:.1f} MiB")
    if "won" in result:
        groups.append(f"won {result['stars']} stars" if result["won"] else "not won")
    groups.append(f"first picture {result['first_picture_ms']:.0f}±{result['first_picture_error_ms']:.0f} ms")
    groups.append(f"span {result['span_s']:.1f} s, late {result['late_ms']:.1f} ms, frame 0 by {result['sync']}")
    if result["errors"]:
        groups.append(f"{result['errors']} errors in the trace")
    if result["status"]:
        groups.append(f"ended with status {result['status']}")
    return " | ".join(groups)


def options():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", nargs="+", type=int, choices=range(1, 26), metavar="LEVEL")
    parser.add_argument("--game", type=Path, default=ROOT / "build" / "glimp-zorvo-space",
                        help="the program; the replay tool beside it makes the record (default: build/)")
    parser.add_argument("--idle", type=float, metavar="SECONDS", help="play nothing, and measure this long")
    parser.add_argument("--extra", type=float, default=0, metavar="SECONDS",
                        help="go on measuring this long after the solution's last line")
    parser.add_argument("--size", default="800x600", metavar="WxH", help="of the window (default 800x600)")
    parser.add_argument("--display", help="an X display; by default, and where it has none, an Xvfb is started")
    parser.add_argument("--cpus", metavar="LIST", help="run the game, this and an Xvfb started here on these CPUs, "
                                                       "such as 4,5")
    parser.add_argument("--json", type=Path, metavar="FILE", help="add one JSON object a level to this file")
    opts = parser.parse_args()
    opts.size = tuple(int(side) for side in opts.size.lower().split("x"))
    opts.game = opts.game.resolve()
    if not os.access(opts.game, os.X_OK):
        parser.error(f"there is no program {opts.game}")
    if opts.cpus:
        opts.cpus = {int(cpu) for cpu in opts.cpus.split(",")}
    return opts


def main():
    opts = options()
    if opts.cpus:
        os.sched_setaffinity(0, opts.cpus)
    failed = False
    with tempfile.TemporaryDirectory(prefix="zorvo-record-") as folder:
        record = open_record(opts.game.parent / "zorvo-replay", folder)
        with x_server(opts.display, opts.size) as (display, server), XDisplay(display) as x:
            for level in opts.levels:
                try:
                    result = run_level(x, display, server, record, level, opts)
                except (RuntimeError, ValueError, OSError) as failure:
                    result, failed = {"level": level, "error": str(failure)}, True
                print(report(result), flush=True)
                if opts.json:
                    with opts.json.open("a") as out:
                        out.write(json.dumps(result) + "\n")
    sys.exit(failed)


if __name__ == "__main__":
    main()
