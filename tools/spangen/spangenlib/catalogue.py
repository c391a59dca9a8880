"""The section catalogue: families in catalogue order, each (laminates, breadth, depths)."""

DEPTHS = {
    36: [100, 130, 150, 170, 200, 240, 300],
    45: [100, 130, 150, 170, 200, 240, 300, 360, 400],
    63: [100, 130, 150, 170, 200, 240, 300, 360, 400, 460, 610],
}
SECTION_SETS = {
    "one_laminate": [(1, 36), (1, 45), (1, 63)],
    "two_laminates": [(2, 36), (2, 45), (2, 63)],
    "sections_1_to_43": [(1, 36), (2, 36), (1, 45), (2, 45), (1, 63)],
}
SECTION_SET_ENUM = {
    "one_laminate": "SectionSet::OneLaminate",
    "two_laminates": "SectionSet::TwoLaminates",
    "sections_1_to_43": "SectionSet::Sections1To43",
}


class Section:
    def __init__(self, slot, laminates, breadth, depth):
        self.slot = slot
        self.laminates = laminates
        self.breadth = breadth
        self.depth = depth
        self.family = family_name(laminates, breadth)
        self.desc = (f"{laminates}/" if laminates > 1 else "") + f"{depth}x{breadth}"


def family_name(laminates, breadth):
    return (f"{laminates}/" if laminates > 1 else "") + str(breadth)
