#!/usr/bin/env python3
"""Draws box-pushing puzzles that are solvable by construction: boxes start on
their targets and the figure pulls them away at random (every pull played
backwards is a push), then the goal is put where the figure can walk to at
the end. Writes N.txt level texts into a folder.

    bench/kisten_erzeugen.py FOLDER [COUNT] [SEED]
"""
import random
import sys

W, H = 18, 10  # the room inside the border walls
DIRS = [(0, -1), (1, 0), (0, 1), (-1, 0)]


def room(rng):
    grid = [['.'] * W for _ in range(H)]
    for x in range(W):
        grid[0][x] = grid[H - 1][x] = '#'
    for y in range(H):
        grid[y][0] = grid[y][W - 1] = '#'
    for _ in range(rng.randint(8, 22)):  # pillars and short walls
        x, y = rng.randrange(1, W - 1), rng.randrange(1, H - 1)
        dx, dy = rng.choice(DIRS)
        for _ in range(rng.randint(1, 3)):
            if 1 <= x < W - 1 and 1 <= y < H - 1:
                grid[y][x] = '#'
            x, y = x + dx, y + dy
    return grid


def reach(grid, boxes, start):
    seen, todo = {start}, [start]
    while todo:
        x, y = todo.pop()
        for dx, dy in DIRS:
            n = (x + dx, y + dy)
            if n not in seen and grid[n[1]][n[0]] == '.' and n not in boxes:
                seen.add(n)
                todo.append(n)
    return seen


def puzzle(rng, nboxes):
    grid = room(rng)
    free = [(x, y) for y in range(H) for x in range(W) if grid[y][x] == '.']
    if len(free) < 40:
        return None
    start = rng.choice(free)
    area = reach(grid, set(), start)
    if len(area) < 0.8 * len(free):
        return None
    cells = sorted(area)
    targets = set(rng.sample(cells, nboxes))
    boxes = set(targets)
    figure = rng.choice([c for c in cells if c not in boxes])
    end = figure  # where the figure stands when the last box is pushed home
    visited = set(boxes)  # cells a box passes: no object enters the goal
    pulls = 0
    for _ in range(3000):
        here = reach(grid, boxes, figure)
        moves = []
        for b in boxes:
            for dx, dy in DIRS:
                f = (b[0] + dx, b[1] + dy)          # figure beside the box
                f2 = (f[0] + dx, f[1] + dy)          # it steps back, the box follows
                if f in here and grid[f2[1]][f2[0]] == '.' and f2 not in boxes:
                    moves.append((b, f, f2))
        if not moves:
            break
        b, f, f2 = rng.choice(moves)
        boxes.remove(b)
        boxes.add(f)
        visited.add(f)
        figure = f2
        pulls += 1
    # A level file cannot hold a box on a target: every box starts off them.
    if pulls < 40 or any(b in targets for b in boxes):
        return None
    # The goal: a cell the figure can walk to from where it ends, not a target.
    solved_area = reach(grid, targets, end)
    goals = [c for c in solved_area if c not in visited and c != end and c != figure]
    if not goals:
        return None
    goal = rng.choice(goals)
    if goal in boxes:
        return None
    rows = []
    for y in range(H):
        row = ''
        for x in range(W):
            c = (x, y)
            if c == figure:
                row += '@'
            elif c == goal:
                row += 'Z'
            elif c in boxes:
                row += '$'
            elif c in targets:
                row += 'x'
            else:
                row += grid[y][x]
        rows.append(row)
    return rows


def main():
    folder = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    n = 0
    while n < count:
        rows = puzzle(rng, rng.randint(3, 8))
        if rows is None:
            continue
        n += 1
        with open(f"{folder}/{n}.txt", "w") as f:
            f.write(f"; Name: Gezogen {n}\n")
            f.write('#' * 20 + '\n')
            for r in rows:
                f.write('#' + r + '#\n')
            f.write('#' * 20 + '\n')


if __name__ == '__main__':
    main()
