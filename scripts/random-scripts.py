#!/usr/bin/env python3
"""Random qxhost scripts of sets, gets and saves, for comparing two builds.

    scripts/random-scripts.py --build BUILD --out DIR [--count N] [--seed S] [APPLET...]
    scripts/random-scripts.py --build BUILD --print INDEX [--seed S] [APPLET...]

Reads each applet's parameters from BUILD (qxhost's `list PORT` for their
names, identifiers and start values, `xml PORT` for their kinds, access,
limits and value tables; `help NAME` gives only the help text), then writes
COUNT scripts DIR/NNNNN.qxs and DIR/manifest ("NNNNN APPLET" a line).  With
--print it writes the one script of that index to standard output instead.
The applets default to the plug-ins in BUILD/plugins that are applets of
this tree (a folder applets/NAME), as scripts/compare-builds.sh takes them.

A script is 10 to 40 commands on one applet (the applets take turns): sets
of the applet's own parameters with values drawn for each (its start value
or the value the script last gave it, neighbours, the limits, values past
them, steps off the increment, non-numbers, for value tables each entry, a
gap and a symbol), on both ports of a two-camera applet and now and then a
port it does not have; the legacy trigger switch FG_TRIGGER_LEGACY_MODE
often; interleaved gets of random parameters, a help text or a list now and
then, saves; and at the end a save and gets of trigger parameters.  No
loads.  A script depends only on the seed, its index, the applets and what BUILD
answers, so two builds run the very same scripts.
"""

import argparse
import concurrent.futures
import math
import os
import random
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

# Parameters of the trigger system (area and line trigger, exsync, flash,
# pulse-form generators, outputs), which get most of the sets.
TRIGGER_RE = re.compile(
    r"TRIG|EXSYNC|EXPOSURE|FLASH|PULSEFORM|CCSEL|PRESCALER|STROBE|DIGIO|"
    r"SHAFTENCODER|LINEPERIODE|LINE_DOWNSCALE|MISSING_CAMERA_FRAME")

# Read at the end of every script, those the applet has.
FINAL_GETS = [
    "FG_TRIGGER_LEGACY_MODE", "FG_TRIGGERMODE", "FG_AREATRIGGERMODE", "FG_EXPOSURE",
    "FG_TRIGGER_FRAMESPERSECOND", "FG_TRIGGER_PULSEFORMGEN0_WIDTH",
    "FG_TRIGGER_PULSEFORMGEN0_DELAY", "FG_TRIGGER_PULSEFORMGEN1_WIDTH", "FG_EXSYNCDELAY",
    "FG_EXSYNCON", "FG_FLASHON", "FG_STROBEPULSEDELAY", "FG_TRIGGERSTATE", "FG_PRESCALER",
    "FG_LINETRIGGERMODE", "FG_LINEEXPOSURE", "FG_LINEPERIODE", "FG_IMGTRIGGERMODE",
]
LEGACY = "FG_TRIGGER_LEGACY_MODE"

NON_NUMBERS = ["abc", "12px", "1,5", "+-1", "0x", "--1", '""', "1e", "0b101", "'4 4'"]

LIST_LINE = re.compile(r"^\s+(\S+)\s+(-?\d+)\s+(.*?)\s*$")
STARTED = re.compile(r"^started \S+ \((\d+) camera ports?\)")


def qxhost(build, applet, *commands):
    env = dict(os.environ, LD_LIBRARY_PATH=os.path.join(build, "lib"))
    cmd = [os.path.join(build, "bin", "qxhost"), "--keep-going", "--plugin-dir",
           os.path.join(build, "plugins"), applet, "-c", *commands]
    r = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       timeout=120)
    return r.stdout.decode("utf-8", "replace"), r.stderr.decode("utf-8", "replace")


def tag(el):
    return el.tag.rsplit("}", 1)[-1]


def child(el, name):
    for c in el:
        if tag(c) == name:
            return c.text
    return None


def number(text):
    if text is None:
        return None
    try:
        return int(text, 0)
    except ValueError:
        try:
            return float(text)
        except ValueError:
            return None


class Param:
    """One parameter on one port: what `list` and `xml` say about it."""

    def __init__(self, name, ident, start):
        self.name = name
        self.ident = ident
        self.start = start          # the value as `list` prints it
        self.kind = "other"         # int, float, enum, string, table, other
        self.access = "RW"
        self.min = self.max = self.inc = None
        self.signed = True
        self.length = 4
        self.entries = []           # (value, symbol) of a value table
        self.trigger = bool(TRIGGER_RE.search(name))
        self.legacy_side = False    # settable only with the legacy switch on
        self.other_start = None     # its value after the legacy switch, where other


def describe_port(build, applet, port, legacy=False):
    """The port's parameters as the applet starts, or after the legacy
    trigger switch is set."""
    first = ["set %s 1 %d" % (LEGACY, port)] if legacy else []
    out, _ = qxhost(build, applet, *first, "list %d" % port)
    params = {}
    for line in out.splitlines():
        m = LIST_LINE.match(line)
        if m and m.group(1) not in params:
            p = Param(m.group(1), int(m.group(2)), m.group(3))
            if p.start == "(table)":
                p.kind = "table"
            params[p.name] = p
    xml_text, _ = qxhost(build, applet, *first, "xml %d" % port)
    xml_text = xml_text[xml_text.find("<?xml"):]  # after what the set answered
    try:
        root = ET.fromstring(xml_text)
    except ET.ParseError as e:
        sys.exit("random-scripts: the XML of %s port %d does not parse: %s" % (applet, port, e))
    regs = {el.get("Name"): el for el in root}
    for el in root:
        p = params.get(el.get("Name"))
        if p is None or p.kind == "table":
            continue
        t = tag(el)
        reg = regs.get(child(el, "pValue")) if child(el, "pValue") else el
        if reg is not None and child(reg, "AccessMode"):
            p.access = child(reg, "AccessMode")
        if reg is not None and child(reg, "Length"):
            p.length = int(child(reg, "Length"))
        if reg is not None and child(reg, "Sign"):
            p.signed = child(reg, "Sign") == "Signed"
        if t == "Integer":
            p.kind = "int"
            p.min, p.max, p.inc = (number(child(el, k)) for k in ("Min", "Max", "Inc"))
        elif t == "Float":
            p.kind = "float"
            p.min, p.max = (number(child(el, k)) for k in ("Min", "Max"))
        elif t == "Enumeration":
            p.kind = "enum"
            for e in el:
                if tag(e) == "EnumEntry":
                    v = number(child(e, "Value"))
                    if v is not None:
                        p.entries.append((int(v), child(e, "Symbolic") or ""))
        elif t == "StringReg":
            p.kind = "string"
    return list(params.values())


def describe(build, applet):
    """Each port's parameters.  Where the applet has the legacy trigger
    switch, a parameter is settable when either side of the switch lets it be
    set, and the ones only the legacy side sets are marked."""
    _, err = qxhost(build, applet, "info")
    m = STARTED.match(err)
    if not m:
        sys.exit("random-scripts: %s does not start: %s" % (applet, err.strip()[:200]))
    ports = []
    for port in range(int(m.group(1))):
        params = describe_port(build, applet, port)
        if any(p.name == LEGACY for p in params):
            other = {p.name: p for p in describe_port(build, applet, port, legacy=True)}
            for p in params:
                q = other.get(p.name)
                if q is None:
                    continue
                if q.access == "RW" and p.access != "RW":
                    p.access = "RW"
                    p.legacy_side = True
                if q.start != p.start:
                    p.other_start = q.start
        ports.append(params)
    return ports


# ---- values


def fmt_int(rng, v):
    if v >= 0 and rng.random() < 0.08:
        return "0x%x" % v if rng.random() < 0.5 else "0X%X" % v
    return str(v)


def fmt_float(v):
    v = float(v)
    if math.isnan(v):
        return "nan"
    if math.isinf(v):
        return "inf" if v > 0 else "-inf"
    return repr(v)


def int_value(rng, p, cur):
    lo = p.min if isinstance(p.min, int) else 0
    hi = p.max if isinstance(p.max, int) else max(lo, 1 << 16)
    inc = p.inc if isinstance(p.inc, int) and p.inc > 0 else 1
    c = cur if isinstance(cur, int) else lo
    bits = 64 if p.length == 8 else 32
    top = (1 << (bits - 1)) - 1 if p.signed else (1 << bits) - 1
    choice = rng.random()
    if choice < 0.15:
        v = c
    elif choice < 0.30:
        v = c + rng.choice([-1, 1, -inc, inc, 2 * inc, -2 * inc])
    elif choice < 0.45:
        v = rng.choice([lo, hi])
    elif choice < 0.57:
        v = rng.choice([lo - 1, hi + 1, lo - inc, hi + inc, 2 * hi, -hi])
    elif choice < 0.77:
        span = max(0, (hi - lo) // inc)
        v = lo + inc * rng.randint(0, span)
    elif choice < 0.85:
        v = rng.randint(min(lo, hi), max(lo, hi))
    elif choice < 0.93:
        v = rng.choice([0, -1, 1, top, top + 1, -top - 1, (1 << 32) - 1, 1 << 32,
                        (1 << 64) - 1, 1 << 64])
    else:
        return rng.choice(NON_NUMBERS + ["1.5", "1e3"])
    return fmt_int(rng, v)


def float_value(rng, p, cur):
    lo = float(p.min) if p.min is not None else 0.0
    hi = float(p.max) if p.max is not None else 1e6
    c = float(cur) if isinstance(cur, (int, float)) and math.isfinite(cur) else lo
    choice = rng.random()
    if choice < 0.15:
        return fmt_float(c)
    if choice < 0.30:
        f = rng.choice([1 - 1e-3, 1 + 1e-3, 1 - 1e-9, 1 + 1e-9, 0.5, 2.0])
        d = rng.choice([-1.0, 1.0, -0.001, 0.001])
        return fmt_float(c * f if rng.random() < 0.6 else c + d)
    if choice < 0.45:
        return fmt_float(rng.choice([lo, hi]))
    if choice < 0.57:
        eps = max(abs(lo), abs(hi), 1.0) * 1e-9
        return fmt_float(rng.choice([lo - eps, hi + eps, lo - 1, hi + 1, hi * 2, -hi,
                                     math.nextafter(lo, -math.inf), math.nextafter(hi, math.inf)]))
    if choice < 0.72:
        return fmt_float(rng.uniform(lo, hi))
    if choice < 0.82:
        if lo > 0 and hi > lo:
            return fmt_float(math.exp(rng.uniform(math.log(lo), math.log(hi))))
        return fmt_float(round(rng.uniform(lo, hi), rng.randint(0, 3)))
    if choice < 0.92:
        return rng.choice(["0", "-0", "-1", "nan", "inf", "-inf", "1e308", "-1e308",
                           "4.9e-324", "1e-3", "3", "100", "40000", "1e9"])
    return rng.choice(NON_NUMBERS)


def enum_value(rng, p, cur):
    values = [v for v, _ in p.entries]
    choice = rng.random()
    if values and choice < 0.6:
        return str(rng.choice(values))
    if choice < 0.7 and isinstance(cur, int):
        return str(cur)
    if choice < 0.85 and values:
        gaps = [v for v in range(min(values) - 1, max(values) + 2) if v not in values]
        return str(rng.choice(gaps + [max(values) + 100, -1]))
    if choice < 0.93 and p.entries:
        return rng.choice([s for _, s in p.entries] or ["X"])
    return rng.choice(NON_NUMBERS + ["1.0", "4294967295", "-2147483649"])


def string_value(rng, p, cur):
    files = ["saved.lut", "missing.lut", "'a b.lut'", "missing.tif", "nodir/x.lut"]
    if "SAVE" in p.name:
        files = ["saved.lut", "other.lut", "nodir/x.lut", "'a b.lut'"]
    return rng.choice(files + ['""', "text", "'%s'" % cur.strip('"') if cur else '""'])


def other_value(rng, p, cur):
    c = cur if isinstance(cur, int) else 0
    return rng.choice([str(c), str(c + 1), str(c - 1), "0", "-1", "4294967295"] + NON_NUMBERS[:3])


def value_for(rng, p, current):
    cur_text = current.get(p.name, p.start)
    if p.other_start is not None and rng.random() < 0.4:
        cur_text = p.other_start
    cur = number(cur_text)
    if p.kind == "int":
        return int_value(rng, p, cur)
    if p.kind == "float":
        return float_value(rng, p, cur)
    if p.kind == "enum":
        return enum_value(rng, p, cur)
    if p.kind == "string":
        return string_value(rng, p, cur_text)
    return other_value(rng, p, cur)


# ---- scripts


def with_port(rng, text, port, ports):
    """The command with its port: port 0 written or left out, and now and
    then a port the applet does not have."""
    if rng.random() < 0.03:
        return "%s %d" % (text, ports + rng.choice([0, 1]))
    if port == 0 and rng.random() < 0.5:
        return text
    return "%s %d" % (text, port)


def pick(rng, params, trigger_share=0.55, rw_share=0.85):
    trig = [p for p in params if p.trigger]
    pool = trig if trig and rng.random() < trigger_share else params
    rw = [p for p in pool if p.access == "RW" and p.kind != "table"]
    if rw and rng.random() < rw_share:
        pool = rw
    return rng.choice(pool)


def make_script(rng, applet, desc):
    ports = len(desc)
    current = [dict() for _ in range(ports)]
    by_name = [{p.name: p for p in params} for params in desc]
    length = rng.randint(10, 40)
    finals = [n for n in FINAL_GETS if n != LEGACY and any(n in names for names in by_name)]
    legacy_get = any(LEGACY in names for names in by_name)
    tail_gets = min(len(finals), rng.randint(2, 4))
    body = length - 1 - tail_gets - legacy_get
    lines = ["# %s: %d commands" % (applet, length)]
    saves = 0
    for _ in range(body):
        port = rng.randrange(ports)
        params = desc[port]
        r = rng.random()
        if r < 0.16 and LEGACY in by_name[port]:
            v = rng.choice(["0", "1"] * 6 + ["2", "-1", "0x1", "yes"])
            lines.append(with_port(rng, "set %s %s" % (LEGACY, v), port, ports))
            if v in ("0", "1"):
                current[port][LEGACY] = v
        elif r < 0.62:
            legacy_side = [p for p in params if p.legacy_side]
            p = rng.choice(legacy_side) if legacy_side and rng.random() < 0.3 else pick(rng, params)
            v = value_for(rng, p, current[port])
            lines.append(with_port(rng, "set %s %s" % (p.name, v), port, ports))
            if rng.random() < 0.5:
                current[port][p.name] = v
        elif r < 0.86:
            p = pick(rng, params, 0.5, 0.6)
            lines.append(with_port(rng, "get %s" % p.name, port, ports))
        elif r < 0.92:
            saves += 1
            lines.append("save s%d.qcf" % saves if rng.random() < 0.95 else "save nodir/s.qcf")
        elif r < 0.96:
            p = pick(rng, params, 0.5, 0.5)
            lines.append(with_port(rng, "help %s" % p.name, port, ports))
        elif r < 0.98:
            lines.append("list" if port == 0 and rng.random() < 0.5 else "list %d" % port)
        else:
            lines.append(rng.choice(["get FG_NO_SUCH_PARAMETER", "set FG_NO_SUCH_PARAMETER 1",
                                     "-set %s 1" % pick(rng, params).name, "set", "get",
                                     "info"]))
    lines.append("save end.qcf")
    for name in ([LEGACY] if legacy_get else []) + rng.sample(finals, tail_gets):
        on = [port for port in range(ports) if name in by_name[port]]
        port = rng.choice(on)
        lines.append("get %s" % name if port == 0 and rng.random() < 0.5
                     else "get %s %d" % (name, port))
    return lines


def script(seed, index, applets, descs):
    rng = random.Random("%s/%d" % (seed, index))
    applet = applets[index % len(applets)]
    return applet, make_script(rng, applet, descs[applet])


def default_applets(build):
    """The plug-ins of BUILD that are applets of this tree (a folder
    applets/NAME), not test plug-ins; every plug-in outside a tree."""
    names = sorted(f[:-3] for f in os.listdir(os.path.join(build, "plugins")) if f.endswith(".so"))
    tree = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "applets")
    if os.path.isdir(tree):
        names = [n for n in names if os.path.isdir(os.path.join(tree, n))]
    return names


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", required=True, help="the build whose applets describe the parameters")
    ap.add_argument("--out", help="folder for the scripts and the manifest")
    ap.add_argument("--count", type=int, default=3000)
    ap.add_argument("--seed", default="1")
    ap.add_argument("--print", type=int, dest="only", metavar="INDEX",
                    help="write the script of this index to standard output")
    ap.add_argument("applets", nargs="*")
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    applets = args.applets or default_applets(build)
    if not applets or args.count < 1 or (args.out is None) == (args.only is None):
        ap.error("give --out or --print, a count of at least 1, and at least one applet")
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        descs = dict(zip(applets, pool.map(lambda a: describe(build, a), applets)))
    if args.only is not None:
        applet, lines = script(args.seed, args.only, applets, descs)
        print("\n".join(lines))
        return
    os.makedirs(args.out, exist_ok=True)
    width = max(5, len(str(args.count - 1)))
    commands = 0
    with open(os.path.join(args.out, "manifest"), "w") as manifest:
        for i in range(args.count):
            applet, lines = script(args.seed, i, applets, descs)
            ident = "%0*d" % (width, i)
            with open(os.path.join(args.out, ident + ".qxs"), "w") as f:
                f.write("\n".join(lines) + "\n")
            manifest.write("%s %s\n" % (ident, applet))
            commands += len(lines) - 1
    print("%d %d %d" % (args.count, len(applets), commands))


if __name__ == "__main__":
    main()
