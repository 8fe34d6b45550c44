#!/usr/bin/env python3
# Runs the sides of a comparison one benchmark per process, round after round, the order of the
# sides turned round every round, and prints the median wall time of each side with its counters
# and the machine's load before and after.
#
#   bench/alternate.py ROUNDS BINARY SIDE...
#   SIDE = label=BENCHMARK[@LIBRARY_PATH][%DATABASE]
#
# LIBRARY_PATH goes first in LD_LIBRARY_PATH (a side may run another build of a library);
# DATABASE stands in VC_BENCH_DB for that side. For example, the recalculation against its
# statements run bare, seven rounds:
#   VC_BENCH_DB=demo50k.fdb bench/alternate.py 7 build/bench/bench_staff \
#       program=BM_RecalculationMode1 bare=BM_RecalculationBare
import json
import os
import statistics
import subprocess
import sys


def milliseconds(b):
    t, unit = b["real_time"], b.get("time_unit", "ns")
    return {"ns": t / 1e6, "us": t / 1e3, "ms": t, "s": t * 1e3}[unit]


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__ or "alternate.py ROUNDS BINARY SIDE...")
    rounds, binary = int(sys.argv[1]), sys.argv[2]
    sides = []
    for side in sys.argv[3:]:
        label, rest = side.split("=", 1)
        rest, _, database = rest.partition("%")
        name, _, libraries = rest.partition("@")
        sides.append((label, name, libraries, database))
    times = {s[0]: [] for s in sides}
    counters = {}
    print("load before:", " ".join(open("/proc/loadavg").read().split()[:3]), flush=True)
    for r in range(rounds):
        for label, name, libraries, database in sides if r % 2 == 0 else reversed(sides):
            env = dict(os.environ)
            if libraries:
                env["LD_LIBRARY_PATH"] = libraries + (":" + env["LD_LIBRARY_PATH"] if env.get("LD_LIBRARY_PATH") else "")
            if database:
                env["VC_BENCH_DB"] = database
            out = subprocess.run([binary, f"--benchmark_filter=^{name}(/|$)", "--benchmark_format=json"],
                                 capture_output=True, text=True, env=env)
            runs = [b for b in json.loads(out.stdout or "{}").get("benchmarks", []) if b.get("run_type") == "iteration"]
            if not runs or runs[0].get("error_occurred"):
                sys.exit(f"{label}: {runs[0].get('error_message') if runs else out.stderr[-2000:]}")
            times[label].append(milliseconds(runs[0]))
            counters[label] = {k: v for k, v in runs[0].items() if isinstance(v, (int, float)) and k not in (
                "repetitions", "repetition_index", "threads", "iterations", "real_time", "cpu_time", "family_index",
                "per_family_instance_index")}
    print("load after:", " ".join(open("/proc/loadavg").read().split()[:3]))
    for label, *_ in sides:
        print(f"{label}: median {statistics.median(times[label]):.1f} ms, runs {[round(t, 1) for t in times[label]]}, "
              f"{counters[label]}")


if __name__ == "__main__":
    main()
