#!/usr/bin/env bash
# Runs ZOLT, vim -u NONE -N and nano side by side in tmux (120 x 40 panes) on the same generated
# texts, taking turns, and prints the medians of REPS runs with the ratio ZOLT / best peer:
#   first screen of a 10 MB and a 100 MB LaTeX-like text (start until its first line shows),
#   peak memory (VmHWM) holding each, one key at the end of a line of 1 M characters (key sent
#   until the pane shows it), a search for a word near the end of the 10 MB text, and the CPU an
#   idle editor uses in 10 s holding a line of 20 M characters with the cursor at its end.
# The first screen's last column is the ratio of the editors' shares (figure minus the harness
# floor below), which is what the target is stated in.
# The floor row is what the harness itself costs: read + line count of the same file (wc -l),
# and the first screen of `cat` on a one-line file through the same tmux polling.
# Usage: bench/compare_editors.sh <ZOLT program directory> [label]   (REPS=5 by default)
# vim and nano are installed with apt when missing (this script only; never in CI).
set -u
program_dir=$(cd "${1:?ZOLT program directory (build/zolt)}" && pwd)
label=${2:-ZOLT}
reps=${REPS:-5}
for tool in vim nano tmux python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    apt-get install -y "$tool" >/dev/null 2>&1 || { echo "$tool is missing" >&2; exit 1; }
  fi
done
work=$(mktemp -d "${TMPDIR:-/tmp}/zolt-compare.XXXXXX")
trap 'tmux -L zolt-compare kill-server 2>/dev/null; rm -rf "$work"' EXIT
cp "$program_dir/ZOLT.INI" "$work/" 2>/dev/null

python3 - "$program_dir" "$work" "$reps" "$label" <<'PY'
import json, os, statistics, subprocess, sys, time
prog, work, reps, label = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]

def text(mb):
    line = ("Dies ist ein Satz mit $x^2 + y_{i}$ und einem \\emph{Wort} f\u00fcr die "
            "Pr\u00fcfung der Zeile.\n").encode()
    out, n = [], 0
    size, section = 0, 0
    while size < mb * 1_000_000:
        head = ("\\section{Abschnitt %d}\n" % section).encode()
        block = head + line * 30
        out.append(block)
        size += len(block)
        section += 1
    out.append(b"Am Ende steht das Zielwort.\n")
    return b"".join(out)

files = {}
for mb in (10, 100):
    files[mb] = os.path.join(work, "text%d.tex" % mb)
    with open(files[mb], "wb") as f:
        f.write(text(mb))
files["long"] = os.path.join(work, "long.tex")
with open(files["long"], "wb") as f:
    f.write(b"Anfang\n" + b"x" * 1_000_000 + b"\nEnde\n")
files["idle"] = os.path.join(work, "line20.tex")
with open(files["idle"], "wb") as f:
    f.write(b"Anfang\n" + b"x" * 20_000_000 + b"\nEnde\n")

KEEP = set(os.listdir(work))

def tmux(*args):
    return subprocess.run(["tmux", "-L", "zolt-compare"] + list(args),
                          capture_output=True, text=True).stdout

def screen():
    return tmux("capture-pane", "-p", "-t", "bench")

def wait_for(pred, limit=60.0):
    t0 = time.perf_counter()
    while time.perf_counter() - t0 < limit:
        s = screen()
        if pred(s):
            return time.perf_counter()
        time.sleep(0.0005)
    return None

EDITORS = {
    label: "TERM=xterm-256color exec '%s/zolt' %%s" % prog,
    "vim -u NONE": "TERM=xterm-256color exec vim -u NONE -N -n %s",
    "nano": "TERM=xterm-256color exec nano --ignorercfiles %s",
}

def start(editor, path):
    tmux("kill-server")
    # What a killed editor leaves (swap files, emergency copies) would be asked about next time.
    for name in os.listdir(work):
        if name not in KEEP:
            p = os.path.join(work, name)
            if os.path.isfile(p):
                os.remove(p)
    t0 = time.perf_counter()
    tmux("new-session", "-d", "-s", "bench", "-x", "120", "-y", "40", "-c", work,
         EDITORS[editor] % path)
    return t0

def pids():
    pane = tmux("display-message", "-p", "-t", "bench", "#{pane_pid}").strip()
    out = [pane]
    kids = subprocess.run(["pgrep", "-P", pane], capture_output=True, text=True).stdout.split()
    return out + kids

def hwm():
    best = 0
    for pid in pids():
        try:
            for l in open("/proc/%s/status" % pid):
                if l.startswith("VmHWM:"):
                    best = max(best, int(l.split()[1]))
        except OSError:
            pass
    return best / 1024

def first_screen(editor, mb):
    t0 = start(editor, files[mb])
    t1 = wait_for(lambda s: "Abschnitt 0}" in s)
    time.sleep(0.3)
    mem = hwm()
    return (t1 - t0) * 1000 if t1 else float("nan"), mem

def long_line_key(editor):
    start(editor, files["long"])
    wait_for(lambda s: "Anfang" in s)
    time.sleep(0.3)
    if editor.startswith("vim"):
        tmux("send-keys", "-t", "bench", "j", "A")
    else:
        tmux("send-keys", "-t", "bench", "Down", "End")
    time.sleep(1.0)
    times = []
    for i in range(5):
        before = screen()
        t0 = time.perf_counter()
        tmux("send-keys", "-t", "bench", "-l", "abcde"[i])
        t1 = wait_for(lambda s: s != before, 10)
        times.append((t1 - t0) * 1000 if t1 else float("nan"))
        time.sleep(0.1)
    return statistics.median(times)

def search(editor):
    start(editor, files[10])
    wait_for(lambda s: "Abschnitt 0}" in s)
    time.sleep(0.3)
    if editor.startswith("vim"):
        tmux("send-keys", "-t", "bench", "-l", "/Zielwort")
    elif editor == "nano":
        tmux("send-keys", "-t", "bench", "C-w")
        time.sleep(0.3)
        tmux("send-keys", "-t", "bench", "-l", "Zielwort")
    else:
        tmux("send-keys", "-t", "bench", "C-q", "f")
        time.sleep(0.5)
        tmux("send-keys", "-t", "bench", "-l", "Zielwort")
    time.sleep(0.3)
    t0 = time.perf_counter()
    tmux("send-keys", "-t", "bench", "Enter")
    t1 = wait_for(lambda s: "Am Ende steht" in s, 20)
    return (t1 - t0) * 1000 if t1 else float("nan")

def cpu_ticks():
    total = 0
    for pid in pids():
        try:
            fields = open("/proc/%s/stat" % pid).read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])  # utime + stime
        except (OSError, IndexError, ValueError):
            pass
    return total

def idle(editor):
    start(editor, files["idle"])
    wait_for(lambda s: "Anfang" in s)
    time.sleep(0.3)
    if editor.startswith("vim"):
        tmux("send-keys", "-t", "bench", "j", "$")
    else:
        tmux("send-keys", "-t", "bench", "Down", "End")
    time.sleep(2.0)
    t0, c0 = time.perf_counter(), cpu_ticks()
    time.sleep(10.0)
    t1, c1 = time.perf_counter(), cpu_ticks()
    return (c1 - c0) / os.sysconf("SC_CLK_TCK") / (t1 - t0) * 100

def floor(mb):
    t0 = time.perf_counter()
    subprocess.run(["wc", "-l", files[mb]], capture_output=True)
    return (time.perf_counter() - t0) * 1000

def med(xs):
    xs = [x for x in xs if x == x]
    return statistics.median(xs) if xs else float("nan")

names = list(EDITORS)
res = {n: {} for n in names}
for n in names:
    for k in ("fs10", "fs100", "m10", "m100", "key", "search", "idle"):
        res[n][k] = []
for r in range(reps):
    for n in names:  # taking turns
        for mb in (10, 100):
            t, m = first_screen(n, mb)
            res[n]["fs%d" % mb].append(t)
            res[n]["m%d" % mb].append(m)
        res[n]["key"].append(long_line_key(n))
        res[n]["search"].append(search(n))
        res[n]["idle"].append(idle(n))
tmux("kill-server")
# The raw figures first, so that a failing step below loses none of them.
print("raw:", json.dumps(res), file=sys.stderr)
fl = {mb: med([floor(mb) for _ in range(reps)]) for mb in (10, 100)}
# The harness: tmux start and polling until a one-line file shows.
one = os.path.join(work, "one.tex")
open(one, "w").write("Abschnitt 0}\n")
KEEP.add("one.tex")
EDITORS["cat"] = "exec sh -c 'cat %s; sleep 30'"
harness = []
for _ in range(reps):
    for attempt in range(3):  # a session that failed to come up is started again
        t0 = start("cat", one)
        t1 = wait_for(lambda s: "Abschnitt 0}" in s, 10)
        if t1:
            harness.append((t1 - t0) * 1000)
            break
tmux("kill-server")
h = med(harness)

def row(title, key, unit):
    vals = {n: med(res[n][key]) for n in names}
    peers = [vals[n] for n in names[1:] if vals[n] == vals[n]]
    best = min(peers) if peers else float("nan")
    ratio = vals[names[0]] / best if best else float("nan")
    return vals, ratio

print("| measure | %s | vim -u NONE | nano | %s / best peer |" % (label, label))
print("|---|---|---|---|---|")
for title, keys, unit in (
        ("first screen, 10 MB / 100 MB", ("fs10", "fs100"), "ms"),
        ("peak memory (VmHWM), 10 MB / 100 MB", ("m10", "m100"), "MB"),
        ("one key at the end of a line of 1 M characters", ("key",), "ms"),
        ("search a word near the end, 10 MB", ("search",), "ms"),
        ("idle 10 s, a 20 M-character line open at its end", ("idle",), "% of a core")):
    cells, ratios = {n: [] for n in names}, []
    for k in keys:
        vals, ratio = row(title, k, unit)
        for n in names:
            cells[n].append("%.0f" % vals[n] if vals[n] >= 10 else "%.1f" % vals[n])
        ratios.append("%.2f" % ratio if ratio == ratio else "n/a")
    print("| %s (%s) | %s | %s | %s | %s |" % (title, unit, " / ".join(cells[names[0]]),
          " / ".join(cells[names[1]]), " / ".join(cells[names[2]]), " / ".join(ratios)))
shares = []
for k in ("fs10", "fs100"):
    vals = {n: med(res[n][k]) - h for n in names}
    best = min(vals[n] for n in names[1:])
    shares.append("%.2f" % (vals[names[0]] / best) if best > 0 else "nan")
print("| first screen minus the harness floor, %s / best peer, 10 MB / 100 MB | %s | | | |"
      % (label, " / ".join(shares)))
print("| floor: read + line count (wc -l), 10 MB / 100 MB (ms) | %.1f / %.1f | | | |" % (fl[10], fl[100]))
print("| floor: tmux start + polling until a one-line file shows (ms) | %.0f | | | |" % h)
PY
