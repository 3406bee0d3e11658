#!/usr/bin/env python3
"""Runs the same workloads for this game, Godot 3 and LOVE 11 in turn and prints
medians and ratios. Called by bench/peers.sh, which starts Xvfb around it."""
import argparse
import json
import os
import queue
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
HZ = os.sysconf("SC_CLK_TCK")
SETTLE_S = 4  # start-up, the home screen's first timers and moves


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / HZ  # utime + stime


def peak_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


class Run:
    """A program started with its output read line by line, each with the time it came."""

    def __init__(self, cmd, env=None):
        self.t0 = time.monotonic()
        self.p = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                  env={**os.environ, **(env or {})}, text=True, errors="replace")
        self.lines = queue.Queue()
        self.log = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.p.stdout:
            self.lines.put((time.monotonic(), line.rstrip("\n")))
        self.lines.put((time.monotonic(), None))

    def wait_for(self, text, timeout=60):
        """Seconds since start when a line holding text came, and that line."""
        end = time.monotonic() + timeout
        while True:
            try:
                t, line = self.lines.get(timeout=max(0.01, end - time.monotonic()))
            except queue.Empty:
                line, t = None, None
            if line is None:
                self.stop()
                tail = "\n    ".join(self.log[-8:])
                raise RuntimeError(f"no line with {text!r} from {self.p.args[0]}:\n    {tail}")
            self.log.append(line)
            if text in line:
                return t - self.t0, line

    def exit_seconds(self, timeout=60):
        self.p.wait(timeout)
        return time.monotonic() - self.t0

    def stop(self):
        if self.p.poll() is None:
            self.p.terminate()
            try:
                self.p.wait(5)
            except subprocess.TimeoutExpired:
                self.p.kill()
                self.p.wait()


class Program:
    name = "?"

    def __init__(self, args, work_dir):
        self.args = args
        self.work_dir = work_dir

    def idle(self, seconds):
        r = self.windowed("idle")
        try:
            time.sleep(SETTLE_S)
            c0, t0 = cpu_seconds(r.p.pid), time.monotonic()
            time.sleep(seconds)
            c1, t1 = cpu_seconds(r.p.pid), time.monotonic()
            return 100 * (c1 - c0) / (t1 - t0), peak_mib(r.p.pid)
        finally:
            r.stop()


class Game(Program):
    name = "this game"

    def data(self):
        d = tempfile.mkdtemp(dir=self.work_dir)
        return ["--data", d, "--lang", "en"]

    def start(self):
        r = Run([self.args.game, "--headless", *self.data()])
        s = r.exit_seconds()
        if r.p.returncode != 0:
            raise RuntimeError(f"headless start failed: {r.p.returncode}")
        return s

    def windowed(self, _work):
        return Run([self.args.game, *self.data()])

    def window(self):
        r = self.windowed("window")
        try:
            return r.wait_for("desktop: first frame shown")[0]
        finally:
            r.stop()

    def bench(self, exe, name, rounds):
        out = subprocess.run([exe, f"--benchmark_filter=^{name}$", f"--benchmark_repetitions={rounds}",
                              "--benchmark_format=json"], capture_output=True, text=True, check=True).stdout
        runs = [b for b in json.loads(out)["benchmarks"] if b.get("run_type") == "iteration"]
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
        return ([b["real_time"] * scale[b["time_unit"]] for b in runs],
                [b["cpu_time"] * scale[b["time_unit"]] for b in runs])

    def tree(self, rounds):
        # CPU time: on a loaded machine the wall mean counts preemptions, which the
        # peers' medians of many single builds leave out. The build is one thread.
        return statistics.median(self.bench(self.args.bench_engine, "BM_Instantiate1000ObjectTemplate", rounds)[1])

    def draw(self, rounds):
        wall, cpu = self.bench(self.args.bench_draw, "BM_DrawSceneViewFrame", rounds)
        return statistics.median(wall), statistics.median(cpu)


class Peer(Program):
    def __init__(self, args, work_dir, source):
        super().__init__(args, work_dir)
        self.dir = os.path.join(work_dir, os.path.basename(source))
        shutil.copytree(source, self.dir)  # the engines may write beside the project

    def env(self, work):
        return {"PEER_WORK": work, "PEER_FONT": self.args.font}

    def start(self):
        r = self.run_headless("start")
        return r.exit_seconds()

    def window(self):
        r = self.windowed("window")
        try:
            return r.wait_for("PEER first-frame")[0]
        finally:
            r.stop()

    def tree(self, rounds):
        times = []
        for _ in range(rounds):
            r = self.run_headless("tree")
            times.append(float(r.wait_for("PEER tree-ms")[1].split()[-1]))
            r.stop()
        return statistics.median(times)

    def draw(self, rounds):
        wall, cpu = [], []
        for _ in range(rounds):
            r = self.windowed("draw")
            try:
                r.wait_for("PEER draw-start", 120)
                c0, t0 = cpu_seconds(r.p.pid), time.monotonic()
                frames = int(r.wait_for("PEER draw-end", 120)[1].split()[-1])
                c1, t1 = cpu_seconds(r.p.pid), time.monotonic()
            finally:
                r.stop()
            wall.append(1000 * (t1 - t0) / frames)
            cpu.append(1000 * (c1 - c0) / frames)
        return statistics.median(wall), statistics.median(cpu)


class Godot(Peer):
    name = "Godot 3"

    def __init__(self, args, work_dir):
        super().__init__(args, work_dir, os.path.join(HERE, "godot"))

    def run_headless(self, work):
        return Run(["godot3-server", "--path", self.dir], self.env(work))

    def windowed(self, work):
        return Run(["godot3-runner", "--path", self.dir], self.env(work))


class Love(Peer):
    name = "LOVE 11"

    def __init__(self, args, work_dir):
        super().__init__(args, work_dir, os.path.join(HERE, "love"))

    def run_headless(self, work):
        return Run(["love", self.dir], self.env(work))

    windowed = run_headless


def median_of(rounds, fn):
    fn()  # a first run warms the file cache for every program alike
    return statistics.median(fn() for _ in range(rounds))


def load():
    return " ".join(open("/proc/loadavg").read().split()[:3])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True)
    ap.add_argument("--bench-engine", required=True)
    ap.add_argument("--bench-draw", required=True)
    ap.add_argument("--font", required=True)
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--idle-rounds", type=int, default=3)
    ap.add_argument("--idle-seconds", type=float, default=10)
    args = ap.parse_args()

    work_dir = tempfile.mkdtemp(prefix="peers-")
    try:
        progs = [Game(args, work_dir), Godot(args, work_dir), Love(args, work_dir)]
        print(f"load average at start: {load()} ({os.cpu_count()} cores); {args.rounds} rounds, "
              f"idle {args.idle_rounds} x {args.idle_seconds:g} s", flush=True)
        rows = []  # label, unit, values (lower is better)

        def row(label, unit, fn, fmt):
            values = []
            for p in progs:
                v = fn(p)
                values.append(v)
                print(f"  {p.name:10} {label}: {fmt(v)}", flush=True)
            rows.append((label, unit, values, fmt))

        row("start, no window", "s", lambda p: median_of(args.rounds, p.start), lambda v: f"{v:.3f} s")
        row("start, window, first frame", "s", lambda p: median_of(args.rounds, p.window), lambda v: f"{v:.3f} s")
        idle = {}
        for p in progs:
            samples = [p.idle(args.idle_seconds) for _ in range(args.idle_rounds)]
            idle[p.name] = (statistics.median(s[0] for s in samples), statistics.median(s[1] for s in samples))
            print(f"  {p.name:10} idle: {idle[p.name][0]:.2f} % of one core, peak {idle[p.name][1]:.0f} MiB",
                  flush=True)
        rows.append(("idle static screen, % of one core", "%", [idle[p.name][0] for p in progs],
                     lambda v: f"{v:.2f} %"))
        rows.append(("peak memory of that screen", "MiB", [idle[p.name][1] for p in progs], lambda v: f"{v:.0f} MiB"))
        row("1,000-node tree from data", "ms", lambda p: p.tree(args.rounds), lambda v: f"{v:.3f} ms")
        draws = [p.draw(args.rounds) for p in progs]
        for p, (w, c) in zip(progs, draws):
            print(f"  {p.name:10} draw: {w:.2f} ms wall, {c:.1f} ms CPU", flush=True)
        rows.append(("300 sprites + 50 labels, one frame (wall)", "ms", [d[0] for d in draws], lambda v: f"{v:.2f} ms"))
        rows.append(("300 sprites + 50 labels, one frame (CPU)", "ms", [d[1] for d in draws], lambda v: f"{v:.1f} ms"))

        print(f"\nload average at end: {load()}\n")
        print("| work | " + " | ".join(p.name for p in progs) + " | this / best peer |")
        print("| --- |" + " --- |" * (len(progs) + 1))
        for label, _unit, values, fmt in rows:
            best = min(values[1:])
            ratio = f"{values[0] / best:.2f}" if best > 0 else "(peer at 0)"
            print(f"| {label} | " + " | ".join(fmt(v) for v in values) + f" | {ratio} |")
    finally:
        shutil.rmtree(work_dir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
