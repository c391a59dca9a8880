"""The generator: the programme built from a table's statements (building), solved (solving,
neighbourhoods) and the result checked (checking)."""

from .building import ModelBuilder
from .checking import Checker
from .model import Model
from .neighbourhoods import NeighbourhoodSearch
from .solving import Solving


class Generator(NeighbourhoodSearch, Solving, ModelBuilder, Checker):
    """Makes the values of a table that meet its statements. Its given values are read anew with
    every programme (fresh), so it does not read them on construction as a plain Checker does."""

    def __init__(self, table):
        self.t = table
        self.m = Model(table)
        self.given = {}  # (field, cell, slot) -> Fraction
        self.soft = False
        self.slacks = []
        # Solving by neighbourhoods: the cells solved now (current) and the fixed values of the
        # others (frozen).
        self.without_counts = False
        self.current = set(range(1, len(table.cells) + 1))
        self.frozen = {}
        # Solving some fields apart: the fields solved now (None: all), and the values of the fields
        # solved apart, held from then on.
        self.only_fields = None
        self.apart = {}
