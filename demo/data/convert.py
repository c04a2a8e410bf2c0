#!/usr/bin/env python3
"""Writes outlines.txt and names.txt from three TopoJSON files; see README.md."""

import json
import math
import sys
from collections import Counter


class Topology:
    def __init__(self, path):
        with open(path, encoding="utf-8") as file:
            data = json.load(file)
        (sx, sy), (tx, ty) = data["transform"]["scale"], data["transform"]["translate"]
        self.objects = {name: group["geometries"] for name, group in data["objects"].items()}
        self.arcs = []
        for arc in data["arcs"]:
            x = y = 0
            self.arcs.append([((x := x + dx) * sx + tx, (y := y + dy) * sy + ty) for dx, dy in arc])

    def lines(self, geometry):
        """The rings or lines of a geometry, with longitudes that never jump."""
        for indexes in arc_lists(geometry.get("arcs", [])):
            line = []
            for index in indexes:
                for x, y in self.arcs[index] if index >= 0 else self.arcs[~index][::-1]:
                    line.append((x + 360 * round((line[-1][0] - x) / 360) if line else x, y))
            yield line

    def all_lines(self, name):
        return [line for geometry in self.objects[name] for line in self.lines(geometry)]

    def shared_arcs(self, name):
        uses = Counter(max(i, ~i) for g in self.objects[name] for ring in arc_lists(g["arcs"]) for i in ring)
        return [self.arcs[index] for index, count in uses.items() if count > 1]


def arc_lists(arcs):
    if arcs and isinstance(arcs[0], int):
        return [arcs]
    return [found for nested in arcs for found in arc_lists(nested)]


def simplify(line, tolerance):
    """Douglas-Peucker, three times as fine around North America as elsewhere."""
    if len(line) < 3:
        return line
    (ax, ay), (bx, by) = line[0], line[-1]
    span = math.hypot(bx - ax, by - ay)

    def error(point):
        x, y = point
        away = abs((bx - ax) * (ay - y) - (ax - x) * (by - ay)) / span if span else math.hypot(x - ax, y - ay)
        return away * (3 if -130 < x < -60 and 15 < y < 55 else 1)

    worst = max(range(1, len(line) - 1), key=lambda i: error(line[i]))
    if error(line[worst]) < tolerance:
        return [line[0], line[-1]]
    return simplify(line[: worst + 1], tolerance)[:-1] + simplify(line[worst:], tolerance)


def area_and_centre(ring):
    edges = [(a, b, a[0] * b[1] - b[0] * a[1]) for a, b in zip(ring, ring[1:])]
    area = sum(cross for _, _, cross in edges) / 2 or 1e-9
    return abs(area), [sum((a[i] + b[i]) * cross for a, b, cross in edges) / (6 * area) for i in (0, 1)]


def flatten(ring):
    """Closes Antarctica over the pole, and repeats a ring that crosses the 180th meridian on the other side."""
    if abs(ring[0][0] - ring[-1][0]) > 180:
        if ring[0][1] < -89:
            return []
        ring = ring + [(ring[-1][0], -89), (ring[0][0], -89), ring[0]]
    copies = [[(x + shift, y) for x, y in ring] for shift in (-360, 0, 360)]
    return [copy for copy in copies if any(abs(x) < 179.9 for x, _ in copy)]


def write_lines(file, kind, lines, tolerance, least_points):
    for line in (simplify(line, tolerance) for line in lines):
        if len(line) >= least_points:
            points = [(0, 0)] + [(round(x * 100), round(y * 100)) for x, y in line]
            print(kind, *(f"{b[0] - a[0]} {b[1] - a[1]}" for a, b in zip(points, points[1:])), file=file)


def write_names(file, kind, topology, group, least_zoom):
    moved = {"United States of America": ("United States", [-100, 42]), "Canada": ("Canada", [-106, 57])}
    found = [(*max(map(area_and_centre, topology.lines(g))), g["properties"]["name"]) for g in topology.objects[group]]
    for area, centre, name in sorted(found, reverse=True):
        name, (lng, lat) = moved.get(name, (name, centre))
        if area > 1 and "." not in name and name != "Antarctica":
            zoom = max(least_zoom, round(6.4 - math.log(area, 4)))
            print(f"{kind}|{name}|{lat:.1f},{(lng + 180) % 360 - 180:.1f}|{zoom}", file=file)


def main():
    world, states, waters = map(Topology, sys.argv[1:4])
    with open("outlines.txt", "w", encoding="utf-8") as file:
        write_lines(file, "shore", [r for ring in world.all_lines("land") for r in flatten(ring)], 0.08, 7)
        write_lines(file, "shore", waters.all_lines("lakes"), 0.08, 9)
        write_lines(file, "border", world.shared_arcs("countries"), 0.1, 2)
        write_lines(file, "state", states.shared_arcs("states"), 0.08, 2)
        write_lines(file, "river", waters.all_lines("rivers"), 0.15, 6)
    with open("names.txt", "w", encoding="utf-8") as file:
        write_names(file, "country", world, "countries", 2)
        write_names(file, "state", states, "states", 5)


main()
