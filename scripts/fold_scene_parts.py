#!/usr/bin/env python3
"""Folds written-out game scenes onto parts (see the composition format in
engine/content.h).

    python3 scripts/fold_scene_parts.py assets/scenes/T07_Name.json [...]

Rewrites each scene file in place:
- a run of siblings whose names differ only in a number (EV_REEL_1..5,
  EV_EFX_01..05, EV_SYMBOL1..3) and whose positions move by one step from
  each to the next becomes one part, holding number 1, mounted with
  "repeat", "set" (the numbered name) and "step"; runs inside the part are
  folded the same way. The part files go to parts/<game>/ (<game> from the
  scene file name, e.g. t07); a run is folded only when the whole numbered
  group is one run and folding makes it shorter;
- SCRIPT_ becomes a mount of parts/game_script.json (the framework classes
  and the reel geometry) adding the game's own classes;
- the reel roll and stop sound objects become a mount of
  parts/reel_sounds.json;
- mount overrides that are the same for numbered objects are written once
  with a name pattern (REEL_GROUP*/reel/SYMBOL_OBJ*).

Each folded value is checked to come out of the composer's step as written
(to the precision of the engine's float positions). Pack the scenes before
and after and compare the bundles to see the result is the same."""
import copy
import json
import os
import re
import struct
import sys

STEP_KEYS = ('position',)


def dumps(doc):
    return json.dumps(doc, indent=1, ensure_ascii=False)


def lines(doc):
    return len(dumps(doc).splitlines())


def as_float(v):
    return struct.unpack('f', struct.pack('f', v))[0]


def step_value(base, index, step):
    """The composer's stepped value: whole numbers stay whole, others are
    rounded to millionths."""
    if isinstance(base, int) and isinstance(step, int):
        return base + index * step
    return round((base + index * step) * 1e6) / 1e6 + 0.0


def positions(obj, path, out):
    """Positions of obj and its descendants by name path, or False when a
    path would not reach its object (a mount, or a name used twice)."""
    out[path] = obj.get('position')
    seen = set()
    for c in obj.get('children', []):
        if 'name' not in c or 'mount' in c or c['name'] in seen:
            return False
        seen.add(c['name'])
        if not positions(c, path + '/' + c['name'], out):
            return False
    return True


def body(obj):
    """obj without its name and without any position."""
    obj = copy.deepcopy(obj)
    obj.pop('name', None)

    def strip(o):
        o.pop('position', None)
        for c in o.get('children', []):
            strip(c)
    strip(obj)
    return dumps(obj)


def steps_between(a, b):
    """The step by path from a to b, or None when they cannot be stepped."""
    out = {}
    for p, pa in a.items():
        pb = b.get(p)
        if (pa is None) != (pb is None):
            return None
        if pa is None:
            continue
        st = []
        for x, y in zip(pa, pb):
            if isinstance(x, int) and isinstance(y, int):
                st.append(y - x)
            else:
                v = round((y - x) * 1e6) / 1e6 + 0.0
                st.append(int(v) if v == int(v) else v)
        if any(s != 0 for s in st):
            out[p] = st
    return out


def stepped_to(base, steps, index, target):
    """Whether base moved by index steps gives target's positions."""
    for p, pb in base.items():
        pt = target[p]
        if pb is None:
            continue
        st = steps.get(p, [0, 0, 0])
        got = [step_value(x, index, s) if s != 0 else x for x, s in zip(pb, st)]
        if any(as_float(g) != as_float(y) for g, y in zip(got, pt)):
            return False
    return True


class Run:
    def __init__(self, members, numbers, toks, t, width, steps, head):
        self.members, self.numbers = members, numbers
        self.toks, self.t, self.width = toks, t, width
        self.steps, self.head = steps, head

    def name(self, placeholder):
        return ''.join(self.toks[:self.t]) + placeholder + ''.join(self.toks[self.t + 1:])


def find_run(lst, i):
    """The longest run of numbered siblings from lst[i] (a Run), or None."""
    first = lst[i]
    if not isinstance(first, dict) or 'name' not in first or 'mount' in first:
        return None
    toks = re.findall(r'\d+|\D+', first['name'])
    base = {}
    if not positions(first, '', base):
        return None
    shape = body(first)
    best = None
    for t, tok in enumerate(toks):
        if not tok.isdigit() or len(tok) > 2 or (len(tok) == 2 and tok[0] != '0'):
            continue
        width, n0 = len(tok), int(tok)

        def name_of(n):
            return ''.join(toks[:t]) + (str(n).zfill(2) if width == 2 else str(n)) + ''.join(toks[t + 1:])
        steps = None
        j = i + 1
        while j < len(lst):
            o = lst[j]
            k = j - i
            if not isinstance(o, dict) or o.get('name') != name_of(n0 + k) or body(o) != shape:
                break
            pos = {}
            if not positions(o, '', pos) or pos.keys() != base.keys():
                break
            trial = steps if steps is not None else steps_between(base, pos)
            if trial is None or not stepped_to(base, trial, k, pos):
                break
            steps = trial
            j += 1
        if j - i >= 2 and (best is None or j - i > len(best.members)):
            best = Run(lst[i:j], list(range(n0, n0 + j - i)), toks, t, width, steps or {}, None)
    return best


def group_size(lst, run):
    digits = r'\d{2}' if run.width == 2 else r'\d+'
    pat = re.escape(''.join(run.toks[:run.t])) + digits + re.escape(''.join(run.toks[run.t + 1:]))
    return sum(1 for o in lst if isinstance(o, dict) and re.fullmatch(pat, o.get('name') or ''))


def compact_steps(part_root, root, steps):
    """A mount's "step": children that share one step are written once as
    ROOT/*."""
    kids = {}

    def collect(o, path):
        kids[path] = len(o.get('children', []))
        for c in o.get('children', []):
            collect(c, path + '/' + c['name'])
    collect(part_root, '')
    by_parent = {}
    for p, s in steps.items():
        by_parent.setdefault(p.rsplit('/', 1)[0] if p else None, []).append((p, s))
    out, done = {}, set()
    for par, items in by_parent.items():
        if par is not None and 1 < len(items) == kids.get(par) and all(s == items[0][1] for _, s in items):
            out[root + par + '/*'] = {'position': items[0][1]}
            done.update(p for p, _ in items)
    for p, s in steps.items():
        if p not in done:
            out[root + p] = {'position': s}
    return out


class Game:
    def __init__(self, tag):
        self.tag = tag
        self.parts = {}    # file name -> text
        self.by_text = {}  # text -> file name

    def part_file(self, stem, doc, owner):
        text = dumps(doc)
        if text in self.by_text:
            return self.by_text[text]
        if stem + '.json' in self.parts and owner:
            stem = re.sub(r'_+', '_', owner.lower()).strip('_') + '_' + stem
            doc['part'] = self.tag + '_' + stem
            text = dumps(doc)
        name = stem + '.json'
        if name in self.parts:
            raise SystemExit('two parts would be named %s/%s' % (self.tag, name))
        self.parts[name] = text
        self.by_text[text] = name
        return name

    def fold_list(self, lst, prefix, owner):
        out = []
        i = 0
        while i < len(lst):
            used = self.fold_run(lst, i, prefix, owner, out)
            if used:
                i += used
                continue
            o = lst[i]
            if isinstance(o, dict) and 'children' in o and 'mount' not in o:
                o = dict(o)
                o['children'] = self.fold_list(o['children'], prefix, o.get('name'))
            out.append(o)
            i += 1
        return out

    def run_at(self, lst, i):
        run = find_run(lst, i)
        if run or i + 1 >= len(lst) or not isinstance(lst[i], dict) or 'children' not in lst[i]:
            return run
        # Number 1 holding more children than the rest: the part is number 1
        # without them, mounted once with them added.
        rest = find_run(lst, i + 1)
        if not rest or rest.numbers[0] != 2:
            return None
        size = len(lst[i + 1].get('children', []))
        head = dict(lst[i])
        head['children'] = lst[i]['children'][:size]
        run = find_run([head] + rest.members, 0)
        if not run or len(run.members) != len(rest.members) + 1 or run.t != rest.t:
            return None
        run.head = head
        run.extra = lst[i]['children'][size:]
        run.members = lst[i:i + len(run.members)]
        return run

    def fold_run(self, lst, i, prefix, owner, out):
        run = self.run_at(lst, i)
        if not run or run.numbers[0] not in (0, 1) or group_size(lst, run) != len(run.members):
            return 0
        # The part is number 1: the composer moves mount n by n - 1 steps.
        first = run.head or run.members[1 - run.numbers[0]]
        base = {}
        positions(first, '', base)
        for n, o in zip(run.numbers, run.members):
            pos = {}
            positions(run.head if run.head and n == 1 else o, '', pos)
            if not stepped_to(base, run.steps, n - 1, pos):
                return 0
        inner = copy.deepcopy(first)
        if 'children' in inner:
            inner['children'] = self.fold_list(inner['children'], '', owner)
        stem = re.sub(r'_+', '_', ''.join(run.toks[:run.t] + run.toks[run.t + 1:]).lower()).strip('_')
        part = {'part': self.tag + '_' + stem, 'objects': [inner]}
        root = first['name']
        mounts = []
        if run.head:
            mounts.append({'mount': None, 'add': {root: run.extra}})
            repeat = [2, run.numbers[-1]]
        elif run.numbers[0] == 1:
            repeat = len(run.members)
        else:
            repeat = [run.numbers[0], run.numbers[-1]]
        m = {'mount': None, 'repeat': repeat,
             'set': {root: {'name': run.name('{nn}' if run.width == 2 else '{n}')}}}
        if run.steps:
            m['step'] = compact_steps(first, root, run.steps)
        mounts.append(m)
        if lines(part) + sum(lines(x) for x in mounts) >= sum(lines(x) for x in run.members):
            return 0
        name = self.part_file(stem, part, owner)
        for x in mounts:
            x['mount'] = prefix + name
        out.extend(mounts)
        return len(run.members)


def load_part(scenes, name):
    with open(os.path.join(scenes, 'parts', name)) as f:
        return json.load(f)['objects']


def script_mount(script, framework):
    """SCRIPT_ as a mount of the shared part adding the game's classes."""
    comps = script['components']
    if set(script) != {'name', 'components'} or len(comps) < len(framework):
        return None
    sets = {}
    for a, b in zip(framework, comps):
        if a.get('class') != b.get('class') or set(a) != set(b):
            return None
        diff = {k: v for k, v in b.items() if a[k] != v}
        if diff:
            sets[a['class']] = diff
    m = {'mount': 'parts/game_script.json'}
    if sets:
        m['set'] = {'SCRIPT_': {'components': sets}}
    m['add'] = {'SCRIPT_': comps[len(framework):]}
    return m


def same_sound(a, b):
    if set(b) != {'name', 'components'} or a['name'] != b['name'] or len(b['components']) != 1:
        return False
    ca, cb = dict(a['components'][0]), dict(b['components'][0])
    ca.setdefault('loop', False)
    cb.setdefault('loop', False)
    return ca == cb


def mount_shared(node, framework, sounds):
    if isinstance(node, list):
        for x in node:
            mount_shared(x, framework, sounds)
        return
    if not isinstance(node, dict):
        return
    for key in ('children', 'objects'):
        lst = node.get(key)
        if not isinstance(lst, list):
            continue
        for i, o in enumerate(lst):
            if isinstance(o, dict) and o.get('name') == 'SCRIPT_':
                lst[i] = script_mount(o, framework) or o
        if len(lst) >= 2 and all(isinstance(o, dict) and same_sound(a, o) for a, o in zip(sounds, lst)):
            lst[0:2] = [{'mount': 'parts/reel_sounds.json'}]
    for k, v in node.items():
        if k != 'set':
            mount_shared(v, framework, sounds)


def pattern_of(paths):
    """One path with "*" for the numbers in which the paths differ, or None."""
    segs = [p.split('/') for p in paths]
    if len({len(s) for s in segs}) != 1:
        return None
    out = []
    for names in zip(*segs):
        if len(set(names)) == 1:
            out.append(names[0])
            continue
        pre = os.path.commonprefix(names).rstrip('0123456789')
        suf = os.path.commonprefix([n[::-1] for n in names])[::-1].lstrip('0123456789')
        mids = [n[len(pre):len(n) - len(suf)] for n in names]
        if not all(m.isdigit() for m in mids):
            return None
        out.append(pre + '*' + suf)
    return '/'.join(out)


def pattern_sets(node):
    if isinstance(node, list):
        for x in node:
            pattern_sets(x)
        return
    if not isinstance(node, dict):
        return
    if 'mount' in node and isinstance(node.get('set'), dict) and len(node['set']) > 1:
        groups = {}
        for k, v in node['set'].items():
            groups.setdefault(json.dumps(v, sort_keys=True), []).append(k)
        folded = {}
        for keys in groups.values():
            pat = pattern_of(keys) if len(keys) > 1 else None
            if pat:
                folded[pat] = node['set'][keys[0]]
            else:
                folded.update((k, node['set'][k]) for k in keys)
        node['set'] = folded
    for v in node.values():
        pattern_sets(v)


def main(files):
    for path in files:
        scenes = os.path.dirname(os.path.abspath(path))
        framework = load_part(scenes, 'game_script.json')[0]['components']
        sounds = load_part(scenes, 'reel_sounds.json')
        with open(path) as f:
            text = f.read()
        doc = json.loads(text)
        tag = os.path.basename(path)[:3].lower()
        game = Game(tag)
        doc['objects'] = game.fold_list(doc['objects'], 'parts/%s/' % tag, None)
        mount_shared(doc, framework, sounds)
        pattern_sets(doc)
        with open(path, 'w') as f:
            f.write(dumps(doc) + ('\n' if text.endswith('\n') else ''))
        if game.parts:
            os.makedirs(os.path.join(scenes, 'parts', tag), exist_ok=True)
        for name, t in game.parts.items():
            with open(os.path.join(scenes, 'parts', tag, name), 'w') as f:
                f.write(t + '\n')
        print('%s: %d -> %d lines, parts %d' % (path, len(text.splitlines()), lines(doc),
                                                 sum(len(t.splitlines()) for t in game.parts.values())))


if __name__ == '__main__':
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
