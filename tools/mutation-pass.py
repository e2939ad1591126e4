#!/usr/bin/env python3
"""A mutation pass: small faults put into chosen source files one at a time, each built in a
scratch copy of the tree and run against the test suite; the mutants that no test catches
(the survivors) are listed. A tool for looking at what the tests cannot see, not a gate.

    tools/mutation-pass.py [options] FILE...          FILE relative to the tree's top

Operators (one single change per mutant):
  cmp     a comparison flipped at its boundary or negated: < <=, > >=, == !=
  logic   && and || exchanged, a "!" dropped, true and false exchanged
  const   an integer moved by one (by 15, one pixel, from 100 up: twips), a decimal by one
  delete  a whole statement deleted
  swap    two neighbouring rows of a table exchanged
  string  one character of a text changed

Examples:
  tools/mutation-pass.py --list pages/frmcomorbiditeit.cpp
  tools/mutation-pass.py --sample 200 --jobs 4 pages/*.cpp windows/*.cpp
  tools/mutation-pass.py --only OUT/survivors.jsonl      # the survivors again, after new tests

Each job is one scratch copy with its own build folder, built and tested with one core; the
copies are made from the working tree (uncommitted changes included) in a temporary folder.
Results go to --out (default: a new temporary folder): results.jsonl, one line a mutant, and
survivors.jsonl / survivors.txt. Outcomes: killed (a test failed), survived, no-build (the
mutant does not compile), timeout (the suite took longer than --timeout: counted as caught).
"""

import argparse
import collections
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

OPERATORS = ("cmp", "logic", "const", "delete", "swap", "string")

STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"')
COMPARISON = re.compile(r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)")
FLIPPED = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
LOGIC = re.compile(r"(?<=\s)(&&|\|\|)(?=\s)")
NOT = re.compile(r"!(?=[\w(*])")
BOOLEAN = re.compile(r"\b(true|false)\b")
INTEGER = re.compile(r"(?<![\w.])(\d+)(?![\w.])")
DECIMAL = re.compile(r"(?<![\w.])(\d+)\.(\d+)(?![\w.])")
DECLARATION = re.compile(r"^(const\s|auto\s|static\s|constexpr\s|using\s|namespace\s|"
                         r"[\w:<>,*&\s]+\s[*&]*\w+\s*(=|\{|;|\())")
# Names of controls, read by no user: a typo there only renames the object.
OBJECT_NAME = re.compile(r"^(Frm|Cmd|Opt|Chk|Lbl|Txt|Label|Frame|Line)\w*$|^%\d\(%\d\)$")
NO_STATEMENT = ("return", "break", "continue", "case ", "default", "Q_", "public", "private",
                "protected", "signals", "Q_SIGNALS", "Q_EMIT", "template", "friend", "else")


def code_part(line):
    """The line with string contents blanked and any trailing comment cut, same length."""
    masked = STRING.sub(lambda m: '"' + " " * (len(m.group()) - 2) + '"', line)
    cut = masked.find("//")
    if cut >= 0:
        masked = masked[:cut] + " " * (len(masked) - cut)
    return masked


def skipped(line):
    stripped = line.strip()
    return (not stripped or stripped.startswith(("//", "#", "*", "/*"))
            or "Q_ASSERT" in stripped or "Q_UNREACHABLE" in stripped
            or "static_assert" in stripped)


def mutant(path, index, before, after, operator, note):
    return {"file": path, "line": index + 1, "before": before, "after": after,
            "operator": operator, "note": note}


def line_mutants(path, lines):
    found = []
    for index, line in enumerate(lines):
        if skipped(line):
            continue
        code = code_part(line)

        def replace(start, end, text, operator, note):
            found.append(mutant(path, index, [line], [line[:start] + text + line[end:]],
                                operator, note))

        for m in COMPARISON.finditer(code):
            replace(m.start(), m.end(), FLIPPED[m.group()], "cmp",
                    f"{m.group()} -> {FLIPPED[m.group()]}")
        for m in LOGIC.finditer(code):
            other = "||" if m.group() == "&&" else "&&"
            replace(m.start(), m.end(), other, "logic", f"{m.group()} -> {other}")
        for m in NOT.finditer(code):
            if code[m.start():m.start() + 2] != "!=":
                replace(m.start(), m.start() + 1, "", "logic", "! dropped")
        for m in BOOLEAN.finditer(code):
            other = "false" if m.group() == "true" else "true"
            replace(m.start(), m.end(), other, "logic", f"{m.group()} -> {other}")
        decimals = [(m.start(), m.end()) for m in DECIMAL.finditer(code)]
        for start, end in decimals:
            value = code[start:end]
            whole, fraction = value.split(".")
            for step in (1, -1):
                moved = int(whole) + step
                if moved >= 0:
                    replace(start, end, f"{moved}.{fraction}", "const", f"{value} -> {moved}.{fraction}")
        for m in INTEGER.finditer(code):
            if any(start <= m.start() < end for start, end in decimals):
                continue
            value = int(m.group())
            step = 15 if value >= 100 else 1
            for moved in (value + step, value - step):
                if moved >= 0:
                    replace(m.start(), m.end(), str(moved), "const", f"{value} -> {moved}")
        stripped = code.strip()
        if (stripped.endswith(";") and not stripped.startswith(NO_STATEMENT)
                and not DECLARATION.match(stripped) and stripped.count("(") == stripped.count(")")
                and "{" not in stripped and "}" not in stripped and index > 0
                and code_part(lines[index - 1]).rstrip().endswith((";", "{", "}", ")"))
                and not code_part(lines[index - 1]).rstrip().endswith(("(", ","))):
            indent = line[:len(line) - len(line.lstrip())]
            found.append(mutant(path, index, [line], [indent + ";"], "delete", "statement deleted"))
        for m in STRING.finditer(line):
            if m.start() >= len(code) or code.find("//") == m.start():
                continue
            text = m.group()[1:-1]
            letters = [i for i, c in enumerate(text) if c.isalpha()]
            if len(letters) < 3 or "\\" in text or text.startswith(":/") or OBJECT_NAME.match(text):
                continue
            # The middle letter: the ends of a text are the first thing anyone checks.
            position = letters[len(letters) // 2]
            changed = "x" if text[position].lower() != "x" else "y"
            new_text = text[:position] + changed + text[position + 1:]
            start = m.start() + 1
            replace(start, start + len(text), new_text, "string", f'"{text}" -> "{new_text}"')
    return found


def row_blocks(lines):
    """Rows of tables: a row begins with "{" or a text and ends with "}," or "," whole."""
    blocks = []
    index = 0
    while index < len(lines):
        stripped = lines[index].strip()
        if stripped.startswith("{") and not stripped.startswith("{}"):
            depth, end = 0, index
            while end < len(lines):
                code = code_part(lines[end])
                depth += code.count("{") - code.count("}")
                if depth <= 0:
                    break
                end += 1
            if end < len(lines) and code_part(lines[end]).rstrip().endswith("},"):
                blocks.append((index, end + 1))
                index = end + 1
                continue
        elif STRING.fullmatch(stripped[:-1] if stripped.endswith(",") else "") and stripped.endswith(","):
            blocks.append((index, index + 1))
        index += 1
    return blocks


def swap_mutants(path, lines):
    found = []
    blocks = row_blocks(lines)
    for (a_start, a_end), (b_start, b_end) in zip(blocks, blocks[1:]):
        if a_end != b_start:
            continue
        before = lines[a_start:b_end]
        after = lines[b_start:b_end] + lines[a_start:a_end]
        note = f"rows {a_start + 1} and {b_start + 1} exchanged"
        found.append(mutant(path, a_start, before, after, "swap", note))
    return found


def mutants_of(top, path):
    lines = (top / path).read_text(encoding="utf-8").split("\n")
    return line_mutants(path, lines) + swap_mutants(path, lines)


def sample(mutants, count, seed):
    """Round robin over (file, operator), each bucket shuffled: every file and every operator
    get their share before any gets more."""
    buckets = collections.OrderedDict()
    for m in mutants:
        buckets.setdefault((m["file"], m["operator"]), []).append(m)
    chance = random.Random(seed)
    for bucket in buckets.values():
        chance.shuffle(bucket)
    chosen = []
    while len(chosen) < count and any(buckets.values()):
        for bucket in buckets.values():
            if bucket and len(chosen) < count:
                chosen.append(bucket.pop())
    return chosen


def run(command, cwd, timeout=None, env=None):
    return subprocess.run(command, cwd=cwd, env=env, timeout=timeout, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True, errors="replace")


class Copy:
    """One scratch copy of the tree with its build folder; one mutant at a time."""

    def __init__(self, top, folder, files, args):
        self.top, self.folder, self.args = top, folder, args
        for name in files:
            target = folder / name
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(top / name, target)
        self.build = folder / "build"
        self.env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        self.targets = []

    def prepare(self):
        configured = run(["cmake", "-S", ".", "-B", "build", "-G", "Ninja",
                          "-DCMAKE_BUILD_TYPE=RelWithDebInfo"], self.folder)
        if configured.returncode != 0:
            raise RuntimeError("configure failed:\n" + configured.stdout[-3000:])
        # Everything once; then each mutant rebuilds only what the tests run.
        first = run(["ninja", "-j1"], self.build)
        if first.returncode != 0:
            raise RuntimeError("build failed:\n" + first.stdout[-3000:])
        listing = run(["ctest", "--show-only=json-v1"], self.build)
        # Only what ninja builds: a test's command also names files that configuring wrote.
        known = {line.split(":")[0] for line in
                 run(["ninja", "-t", "targets", "all"], self.build).stdout.splitlines()}
        built = set()
        for test in json.loads(listing.stdout).get("tests", []):
            for word in test.get("command", []):
                target = os.path.relpath(word, self.build)
                if word.startswith(str(self.build)) and "/tests/" in word and target in known:
                    built.add(target)
        self.targets = sorted(built)
        outcome, log = self.build_and_test()
        if outcome != "survived":
            raise RuntimeError(f"the unchanged tree does not pass ({outcome}):\n{log[-3000:]}")

    def build_and_test(self):
        built = run(["ninja", "-j1"] + self.targets, self.build)
        if built.returncode != 0:
            return "no-build", built.stdout
        # The release checks judge the sources' layout and the program's files, not behaviour.
        command = ["ctest", "-j1", "--stop-on-failure", "--timeout", str(self.args.timeout),
                   "--output-on-failure", "-LE", "release"]
        if self.args.exclude:
            command += ["-E", self.args.exclude]
        try:
            tested = run(command, self.build, timeout=self.args.timeout * 4, env=self.env)
        except subprocess.TimeoutExpired:
            return "timeout", ""
        if tested.returncode == 0:
            return "survived", tested.stdout
        if "Timeout" in tested.stdout and "Failed" not in tested.stdout:
            return "timeout", tested.stdout
        return "killed", tested.stdout

    def apply(self, m):
        path = self.folder / m["file"]
        original = path.read_text(encoding="utf-8")
        lines = original.split("\n")
        start = m["line"] - 1
        if lines[start:start + len(m["before"])] != m["before"]:
            return None
        lines[start:start + len(m["before"])] = m["after"]
        path.write_text("\n".join(lines), encoding="utf-8")
        return original

    def restore(self, m, original):
        (self.folder / m["file"]).write_text(original, encoding="utf-8")

    def try_mutant(self, m):
        original = self.apply(m)
        if original is None:
            return "stale", "the line is no longer as listed"
        try:
            return self.build_and_test()
        finally:
            self.restore(m, original)


def failing_tests(log):
    return sorted(set(re.findall(r"\d+ - (\S+) \(Failed\)", log)))


def describe(m):
    lines = [f'{m["file"]}:{m["line"]} [{m["operator"]}] {m["note"]}']
    lines += ["  - " + line.strip() for line in m["before"]]
    lines += ["  + " + line.strip() for line in m["after"]]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter,
                                     epilog=__doc__.split("\n\n", 2)[2])
    parser.add_argument("files", nargs="*", help="source files, relative to the tree's top")
    parser.add_argument("--operators", default=",".join(OPERATORS),
                        help="comma-separated, of: " + ", ".join(OPERATORS))
    parser.add_argument("--sample", type=int, default=0,
                        help="at most this many mutants, spread over files and operators")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=2, help="scratch copies built at once")
    parser.add_argument("--timeout", type=int, default=120, help="seconds per test")
    parser.add_argument("--exclude", default="", help="ctest -E: tests left out of each run")
    parser.add_argument("--only", type=Path, help="run the mutants of a results file again")
    parser.add_argument("--list", action="store_true", help="list the mutants, run nothing")
    parser.add_argument("--out", type=Path, help="folder for the results")
    parser.add_argument("--keep", action="store_true", help="keep the scratch copies")
    args = parser.parse_args()

    top = Path(run(["git", "rev-parse", "--show-toplevel"], Path.cwd()).stdout.strip())
    if args.only:
        mutants = [json.loads(line) for line in args.only.read_text().splitlines() if line]
    else:
        if not args.files:
            parser.error("no files given")
        operators = set(args.operators.split(","))
        mutants = [m for path in args.files for m in mutants_of(top, path)
                   if m["operator"] in operators]
        if args.sample:
            mutants = sample(mutants, args.sample, args.seed)
    if args.list:
        for m in mutants:
            print(describe(m))
        counts = collections.Counter(m["operator"] for m in mutants)
        print(f"{len(mutants)} mutants: " + ", ".join(f"{k} {v}" for k, v in sorted(counts.items())))
        return 0

    out = args.out or Path(tempfile.mkdtemp(prefix="mutation-pass-"))
    out.mkdir(parents=True, exist_ok=True)
    scratch = Path(tempfile.mkdtemp(prefix="mutation-copies-"))
    files = run(["git", "ls-files", "-co", "--exclude-standard"], top).stdout.split("\n")
    files = [name for name in files if name and (top / name).is_file()]
    jobs = max(1, min(args.jobs, len(mutants)))
    print(f"{len(mutants)} mutants, {jobs} scratch copies in {scratch}, results in {out}",
          flush=True)

    copies = [Copy(top, scratch / f"copy{i}", files, args) for i in range(jobs)]
    errors = []

    def prepare(copy):
        try:
            copy.prepare()
        except Exception as error:  # reported below; the pass cannot go on without the copy
            errors.append(str(error))

    threads = [threading.Thread(target=prepare, args=(copy,)) for copy in copies]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    if errors:
        print(errors[0], file=sys.stderr)
        if not args.keep:
            shutil.rmtree(scratch, ignore_errors=True)
        return 1

    queue = list(enumerate(mutants))
    lock = threading.Lock()
    results = [None] * len(mutants)
    started = time.monotonic()
    log = (out / "results.jsonl").open("w")

    def work(copy):
        while True:
            with lock:
                if not queue:
                    return
                number, m = queue.pop(0)
            outcome, output = copy.try_mutant(m)
            record = dict(m, outcome=outcome, failed=failing_tests(output))
            with lock:
                results[number] = record
                log.write(json.dumps(record, ensure_ascii=False) + "\n")
                log.flush()
                done = sum(r is not None for r in results)
                print(f"[{done}/{len(mutants)} {time.monotonic() - started:.0f}s] {outcome:8} "
                      f'{m["file"]}:{m["line"]} {m["operator"]}: {m["note"]}', flush=True)

    threads = [threading.Thread(target=work, args=(copy,)) for copy in copies]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    log.close()
    if not args.keep:
        shutil.rmtree(scratch, ignore_errors=True)

    survivors = [r for r in results if r and r["outcome"] == "survived"]
    with (out / "survivors.jsonl").open("w") as file:
        for r in survivors:
            file.write(json.dumps({k: r[k] for k in ("file", "line", "before", "after",
                                                     "operator", "note")},
                                  ensure_ascii=False) + "\n")
    text = "\n\n".join(describe(r) for r in survivors)
    (out / "survivors.txt").write_text(text + "\n")
    counts = collections.Counter(r["outcome"] for r in results if r)
    print("\n" + text if survivors else "")
    print(f"\n{len(mutants)} mutants: " + ", ".join(f"{k} {v}" for k, v in sorted(counts.items())))
    print(f"survivors in {out / 'survivors.txt'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
