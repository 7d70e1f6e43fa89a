#!/usr/bin/python3
"""Draws the editor's nine pictures beside this file, the same on every run.

Shapes are signed distances (negative inside), measured in pixels of the finished picture. They
are shaded in linear light at four times the size, and then averaged down. One lamp, above and a
little to the left, lights everything that stands still. The knobs turn, so they are lit from the
front, which looks the same at every angle; their shadows belong to the panel.
"""

from pathlib import Path

import numpy as np
import png
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

SUPERSAMPLING = 4
FONT = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf"
GAMMA = 2.2
TOWARDS_LAMP = np.array([-0.45, -0.89])


def colour(code):
    return (np.array(list(bytes.fromhex(code))) / 255) ** GAMMA


BLACK, WHITE = colour("000000"), colour("ffffff")
ANODISED, INK, VIOLET, GLOW = colour("9a4a9f"), colour("14051a"), colour("b765f0"), colour("ff2fd2")


# ---------------------------------------------------------------------------------------------------
# Tools

def inside(distance):
    """How much of each sample a shape covers."""
    return np.clip(0.5 - distance * SUPERSAMPLING, 0, 1)


def outline(distance, width):
    return np.abs(distance) - width / 2


def ramp(value, start, end):
    """Eases from 0 at the start to 1 at the end."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def bell(value, centre, width):
    return np.exp(-(((value - centre) / width) ** 2))


def blur(field, radius):
    return ndimage.gaussian_filter(field, np.multiply(radius, SUPERSAMPLING))


def away_from_lamp(field, distance):
    return ndimage.shift(field, -TOWARDS_LAMP[::-1] * distance * SUPERSAMPLING, order=1, mode="nearest")


def rounded(distance, radius):
    """The height of a shape whose edge is a quarter circle."""
    depth = np.clip(-distance, 0, radius)
    return np.sqrt(depth * (2 * radius - depth))


def normals(height):
    """The surface normal's x and y."""
    dy, dx = np.gradient(height, 1 / SUPERSAMPLING)
    length = np.sqrt(dx**2 + dy**2 + 1)
    return -dx / length, -dy / length


def facing_lamp(height):
    """From -1 where a surface turns away from the lamp, through 0 where it is flat, to 1."""
    nx, ny = normals(height)
    return nx * TOWARDS_LAMP[0] + ny * TOWARDS_LAMP[1]


def tint(base, brightness):
    return np.asarray(brightness)[..., None] * base


def chrome(angle, surroundings=ANODISED):
    """What polished metal mirrors, by how far it faces the lamp: floor, horizon, ceiling and the lamp itself."""
    stops = {-1: 0.02, -0.8: 0.10, -0.62: 0.42, -0.45: 0.20, -0.22: 0.015, -0.08: 0.03,
             0: 0.36, 0.2: 0.62, 0.42: 1.15, 0.6: 0.95, 0.72: 0.22, 0.86: 0.42, 1: 0.10}
    mirrored_panel = 0.7 * bell(angle, -0.78, 0.16) + 0.45 * bell(angle, 0.93, 0.1)
    return tint(WHITE, np.interp(angle, list(stops), list(stops.values()))) + tint(surroundings, mirrored_panel)


class Canvas:
    """A picture in premultiplied linear light."""

    def __init__(self, width, height, origin=(0, 0)):
        self.width, self.height, self.origin = width, height, origin
        rows, columns = np.ogrid[:height * SUPERSAMPLING, :width * SUPERSAMPLING]
        self.x, self.y = np.broadcast_arrays(((columns + 0.5) / SUPERSAMPLING - origin[0]).astype(np.float32),
                                             ((rows + 0.5) / SUPERSAMPLING - origin[1]).astype(np.float32))
        self.rgb = np.zeros((*self.x.shape, 3), np.float32)
        self.alpha = np.zeros(self.x.shape, np.float32)

    def circle(self, x, y, radius):
        return np.hypot(self.x - x, self.y - y) - radius

    def box(self, x, y, width, height, corner=0):
        dx, dy = np.abs(self.x - x) - width / 2 + corner, np.abs(self.y - y) - height / 2 + corner
        return np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) + np.minimum(np.maximum(dx, dy), 0) - corner

    def text(self, words, x, top, cap_height, tracking):
        """The coverage of a line of capitals, centred on x."""
        _, cap_top, _, _ = ImageFont.truetype(FONT, 1000).getbbox("H", anchor="ls")
        font = ImageFont.truetype(FONT, round(cap_height * SUPERSAMPLING * 1000 / -cap_top))
        starts = [font.getlength(words[:i + 1]) - font.getlength(letter) + i * tracking * SUPERSAMPLING
                  for i, letter in enumerate(words)]
        left = (x + self.origin[0]) * SUPERSAMPLING - (starts[-1] + font.getlength(words[-1])) / 2
        baseline = (top + cap_height + self.origin[1]) * SUPERSAMPLING

        image = Image.new("L", self.x.shape[::-1])
        for start, letter in zip(starts, words):
            ImageDraw.Draw(image).text((left + start, baseline), letter, fill=255, font=font, anchor="ls")
        return np.asarray(image, np.float32) / 255

    def paint(self, paint, coverage):
        self.rgb += (paint - self.rgb) * coverage[..., None]
        self.alpha += (1 - self.alpha) * coverage

    def brighten(self, light, amount):
        self.rgb += tint(light, amount * self.alpha)

    def darken(self, amount):
        self.rgb *= (1 - amount)[..., None]

    def keep_only(self, coverage):
        self.rgb *= coverage[..., None]
        self.alpha *= coverage

    def cast_shadow(self, shape, height, strength):
        self.darken(strength * blur(away_from_lamp(inside(shape), height), height * 0.6))

    def emboss(self, height):
        """Lights the slopes of a height field."""
        facing = facing_lamp(height)
        self.darken(np.clip(-facing * 1.25, 0, 0.92))
        self.brighten(colour("ffd9ff"), 0.6 * np.clip(facing, 0, 1) ** 1.5)

    def sink(self, shape, depth):
        """Cuts a dark recess with a chamfered lip."""
        self.emboss(1.1 * ramp(shape, -0.6, 1.6))
        lit_floor = blur(away_from_lamp(inside(shape), depth), depth * 0.4)
        self.paint(tint(colour("241028"), 0.06 + 0.94 * lit_floor), inside(shape))

    def save(self, name):
        # Averaged as displayed, which is how edges and lettering keep their weight.
        shown = np.clip(self.rgb / np.maximum(self.alpha, 1e-6)[..., None], 0, 1) ** (1 / GAMMA)
        pixels = np.dstack([shown * self.alpha[..., None], self.alpha]).astype(np.float64)
        pixels = pixels.reshape(self.height, SUPERSAMPLING, self.width, SUPERSAMPLING, 4).mean(axis=(1, 3))
        pixels[..., :3] /= np.maximum(pixels[..., 3:], 1e-6)
        rows = np.round(np.clip(pixels, 0, 1) * 65535).astype(np.uint16).reshape(self.height, -1)

        writer = png.Writer(self.width, self.height, greyscale=False, alpha=True, bitdepth=16, compression=9)

        with open(Path(__file__).with_name(name), "wb") as file:
            writer.write(file, rows)


def centred_canvas(width, height):
    return Canvas(width, height, origin=(width / 2, height / 2))


# ---------------------------------------------------------------------------------------------------
# The panel

GROOVES = (143, 603)
EARS = (72, 673)

# Label, its top and its height; then the control's centre and radius.
CONTROLS = [("LOW TIDE", 148, 14, 228, 215, 48),
            ("BASS", 148, 14, 374.5, 217, 48),
            ("HF", 148, 14, 513, 215.5, 48),
            ("TUBE", 300, 10, 373.5, 398, 76),
            ("SATURATION", 494, 11, 370.5, 595.5, 78),
            ("INPUT", 532, 11, 227, 598, 39),
            ("OUTPUT", 532, 11, 514, 598, 39)]


def draw_brushed_metal(c):
    random = np.random.RandomState(7)

    def scratches(thickness, length):
        noise = ndimage.gaussian_filter1d(random.standard_normal(c.x.shape).astype(np.float32),
                                          thickness * SUPERSAMPLING, axis=0)
        for _ in range(2):
            noise = ndimage.uniform_filter1d(noise, length * SUPERSAMPLING, axis=1, mode="wrap")
        return noise / noise.std()

    grain = 0.075 * scratches(0.2, 70) + 0.05 * scratches(0.2, 9) + 0.022 * scratches(1.1, 220)

    # A horizontal grain smears the lamp into an upright band.
    across = c.x + 0.1 * c.y
    sheen = bell(across, 330, 150) + 0.35 * bell(across, 600, 70) + 0.3 * bell(across, 70, 60)
    is_ear = (c.x < GROOVES[0]) | (c.x > GROOVES[1])
    brightness = (0.74 + 0.46 * sheen) * (1.06 - 0.2 * c.y / c.height) * np.where(is_ear, 0.7, 1)

    metal = tint(ANODISED, brightness * (1 + grain * (0.75 + 0.5 * sheen)))
    metal *= 1 + tint(np.array([-0.2, -0.1, 0.08]), c.y / c.height)
    c.paint(metal + tint(colour("ffc8f5"), 0.026 * sheen**2 * (1 + 5 * grain)), np.ones_like(c.alpha))


def draw_screw(c, x, y, turn):
    head = c.circle(x, y, 6.5)
    c.sink(head - 1.2, 1)
    c.paint(0.6 * chrome(0.12 + 0.75 * facing_lamp(rounded(head, 6.5) * 0.55)), inside(head))

    sides = [(c.x - x) * np.cos(a) + (c.y - y) * np.sin(a) for a in turn + np.arange(3) * np.pi / 3]
    c.sink(np.max(np.abs(sides), axis=0) - 2.6, 1.5)


def draw_handle(c, x):
    top, bottom = 158, 562
    bar = c.box(x, (top + bottom) / 2, 25, bottom - top + 25, 12.5)
    feet = np.minimum(c.circle(x, top, 21), c.circle(x, bottom, 21))

    c.cast_shadow(feet, 4, 0.8)
    c.paint(0.8 * chrome(0.05 + facing_lamp(rounded(feet, 5)) + 0.12 * facing_lamp(-feet)), inside(feet))
    c.darken(0.8 * blur(inside(bar - 1.5), 1.5))

    # The bar rises from its feet, and its shadow swings away as it does.
    from_foot = np.minimum(c.y - top, bottom - c.y)
    swing = 17 * ramp(from_foot, -12, 46)
    shadow = np.maximum(np.abs(c.x - x - swing) - 12, np.abs(c.y - (top + bottom) / 2 - 9) - (bottom - top) / 2 - 4)
    c.darken(0.72 * blur(inside(shadow), 5.5))

    nx, ny = normals(rounded(bar, 12.5) + 0.55 * rounded(-from_foot - 14, 46))
    mirrored = chrome(-0.9 * nx - 0.62 * ny + 0.05 * np.sin((c.y - top) / 75))
    c.paint(mirrored * (1.05 - 0.3 * ramp(c.y, top, bottom))[..., None], inside(bar))


def draw_logo(c):
    plate = c.box(374.5, 66.5, 234, 78, 13)
    c.cast_shadow(plate, 3, 0.85)
    c.paint(chrome(0.1 + 0.8 * facing_lamp(rounded(outline(plate + 2, 4), 2))), inside(plate))

    gloss = 0.55 + 1.5 * ramp(c.y - 0.06 * (c.x - 374), 66, 24)
    c.paint(tint(colour("1d0c24"), gloss * (0.3 + 0.7 * ramp(plate, -4, -8))), inside(plate + 3.5))

    # The emblem is a Q that holds an ebbing sea, and whose tail runs out of it.
    x, y = 301, 66
    ring = c.circle(x, y, 23)

    for level, swell, strength in ((-1, 4.2, 1), (6.5, 3.2, 0.55), (13, 2.2, 0.28)):
        wave = outline(c.y - y - level - swell * np.sin((c.x - x) / 5.6), 3.6)
        c.paint(strength * colour("f062e6"), inside(np.maximum(wave, ring + 4.5)))

    along, beside = (c.x - x + c.y - y) / 2**0.5, (c.x - x - c.y + y) / 2**0.5
    tail = np.hypot(along - np.clip(along, 16, 32), beside) - 2.7
    c.paint(colour("160819"), inside(np.maximum(tail - 1.8, ring)))

    letters = np.maximum(inside(np.minimum(outline(ring, 5), tail)), c.text("QUORVEL", 407, 46, 19, 1.2))
    c.darken(0.9 * blur(away_from_lamp(letters, 1.5), 0.8))
    c.paint(tint(colour("fbf4ff"), 1 - 0.5 * ramp(c.y, 44, 84) + 0.5 * facing_lamp(blur(letters, 0.5))), letters)

    rules = np.maximum(c.box(407, 80.5, 138, 1), -c.box(407, 80, 92, 10))
    c.paint(colour("f08ce8"), np.maximum(c.text("AUDIO", 407, 75, 11, 6), inside(rules)))


def draw_vents(c):
    """Slots on both sides of the tube, whose inner ends follow its rim."""
    slots = np.full_like(c.alpha, np.inf)

    for offset in np.arange(-3, 4) * 17:
        start, end = np.sqrt(100**2 - offset**2), 192
        sideways = np.abs(c.x - 373.5)
        slots = np.minimum(slots, np.hypot(sideways - np.clip(sideways, start, end), c.y - 398 - offset) - 3)

    c.sink(slots, 3)


def draw_labels(c):
    ink = sum(c.text(label, x, top, height, 1.5) for label, top, height, x, _, _ in CONTROLS)

    for y, x, gap in ((305, 373.5, 76), (499.5, 370.5, 146)):
        ink += 0.8 * inside(np.maximum(c.box(373.5, y, 390, 1.5), -c.box(x, y, gap, 10)))

    c.brighten(colour("ffd9ff"), 0.2 * away_from_lamp(ink, 0.9))
    c.paint(INK, ink)


def draw_panel():
    c = Canvas(748, 716)
    draw_brushed_metal(c)

    for x in GROOVES:
        c.darken(0.35 * bell(c.x, x, 7))
        c.sink(outline(c.x - x, 5), 4)

    # The shadows also give the white value texts, just below the knobs, a darker ground.
    for label, _, _, x, y, radius in CONTROLS:
        c.cast_shadow(c.circle(x, y - 2, radius - 1), 4 if label == "TUBE" else 9, 0.78)

        if label in ("INPUT", "OUTPUT"):
            c.sink(c.circle(x, y, 42.5), 5)

    for index, (x, y) in enumerate((x, y) for x in (GROOVES[0] + 23, GROOVES[1] - 23) for y in (26, 690)):
        draw_screw(c, x, y, 0.4 * index)

    for x in EARS:
        draw_handle(c, x)

    draw_logo(c)
    draw_vents(c)
    draw_labels(c)

    edge = c.box(374, 358, 747, 715, 4)

    for x in EARS:
        edge = np.maximum(edge, -np.minimum(c.box(x, 67.5, 46, 25, 12), c.box(x, 653.5, 46, 25, 12)))

    c.emboss(rounded(edge, 3.2))
    c.keep_only(inside(edge))
    return c


# ---------------------------------------------------------------------------------------------------
# The tube

def draw_electrodes(c):
    def steel(shape, brightness, edge=1.2):
        c.paint(tint(WHITE, brightness * (1 + 1.3 * facing_lamp(rounded(shape, edge)))), inside(shape))

    for x in (-15, -7.5, 0, 7.5, 15):
        steel(c.box(x, 36, 1.3, 22), 0.22, 0.65)

    for x in (-21, 21):
        steel(c.box(x, 0, 1.5, 66, 0.7), 0.3, 0.75)

    steel(outline(np.hypot(c.x, (c.y + 38) * 3.2) - 11, 3), 0.3)

    # Two ribbed plates, with the filament in the gap between them.
    for x in (-11.5, 11.5):
        steel(c.box(x, 0, 14, 48, 1.5), 0.05 * (1.1 - 0.05 * (c.x - x)), 2)

        for y in (-15, -5, 5, 15):
            steel(c.box(x, y, 8, 3.2, 1.6), 0.055, 1.6)

    for y in (-27, 27):
        steel(c.box(0, y, 50, 2.4, 1.2), 0.42)


def draw_tube(is_lit):
    c = centred_canvas(159, 154)
    radius = np.hypot(c.x, c.y)

    # The cavity's back wall is perforated sheet.
    holes = np.min([np.hypot((c.x + dx) % 7 - 3.5, (c.y + dy) % 12 - 6) for dx, dy in ((0, 0), (3.5, 6))], axis=0) - 2
    wall = 1 - 0.8 * inside(holes)
    c.paint(tint(WHITE, 0.02 * wall), inside(radius - 76))

    tip = c.box(0, -54, 7, 14, 3.5)
    glass = -2 * np.logaddexp(-np.maximum(c.box(0, 12, 58, 128, 27), c.y - 50) / 2, -tip / 2)
    c.darken(0.85 * blur(inside(glass - 2), 3))

    if is_lit:
        c.brighten(GLOW, 0.55 * bell(radius, 0, 44) * wall * (1 - 0.85 * inside(glass)))

    draw_electrodes(c)
    filament = inside(np.maximum(outline(c.x - 1.7 * np.sin(c.y * 1.45), 2.2), np.abs(c.y) - 24))
    c.paint(tint(WHITE, 0.16), filament)

    # The silver flash inside the dome, and then the glass itself.
    dome = facing_lamp(rounded(glass, 27))
    c.paint(0.5 * chrome(0.9 * dome, BLACK), 0.85 * inside(glass + 1) * ramp(c.y, -38, -47))
    c.brighten(WHITE, inside(glass) * (0.006 + 0.2 * ramp(glass, -3.2, 0) ** 2))
    c.brighten(WHITE, 0.5 * bell(glass, -6, 1.7) * ramp(c.x, -8, -20) * ramp(c.y, 46, -25))
    c.brighten(WHITE, 0.11 * bell(glass, -5, 2.6) * ramp(c.x, 12, 24) * ramp(c.y, 46, 0))

    socket = c.box(0, 60, 66, 28, 3)
    c.paint(tint(WHITE, 0.006 + 0.045 * bell(c.x, -14, 10)), inside(socket))
    c.paint(0.55 * chrome(-c.x / 36, BLACK), inside(c.box(0, 47.5, 67, 4, 1.5)))

    if is_lit:
        ends = inside(np.minimum(c.box(0, -31, 5, 6, 2), c.box(0, 31, 5, 6, 2)))
        c.rgb *= 1 + tint(5 * GLOW - 0.8, bell(np.hypot(c.x * 1.5, c.y), 0, 40) * inside(glass) * 0.6)
        c.brighten(GLOW, 0.5 * bell(glass, -1, 1.6) * ramp(c.y, 50, 30))
        c.brighten(GLOW, 2.6 * blur(filament + ends, 6) + 2 * blur(filament + ends, 2.2))
        c.brighten(colour("ffe2f6"), filament + 0.9 * blur(filament + ends, 1.3))

    # The bezel: a dark funnel inside a polished rim.
    c.darken(0.85 * blur(away_from_lamp(inside(62 - radius), 3), 3))
    funnel = facing_lamp(0.9 * radius)
    spill = tint(GLOW, 0.3 * ramp(radius, 69, 61)) if is_lit else 0
    c.paint(tint(WHITE, 0.012 + 0.035 * np.clip(funnel, 0, 1) ** 2) + spill, inside(outline(radius - 67, 10)))

    rim = outline(radius - 72.75, 6.5)
    c.paint(0.85 * chrome(0.1 + 0.85 * facing_lamp(rounded(rim, 3.25)), GLOW if is_lit else BLACK), inside(rim))
    c.keep_only(inside(radius - 76))
    return c


# ---------------------------------------------------------------------------------------------------
# The knobs

def paint_plastic(c, shape, height, brightness):
    """Satin charcoal under a ring of light around the viewer, so that only steepness matters."""
    steepness = np.hypot(*normals(height))
    shine = 0.05 * bell(steepness, 0.55, 0.2) + 0.085 * bell(steepness, 0.58, 0.08)
    c.paint(tint(colour("f4f0ff"), brightness * (1 - 0.8 * steepness**3) + shine), inside(shape))


def paint_pointer(c, start, end, width):
    mark = c.box(0, -(start + end) / 2, width, end - start, width / 2)
    c.darken(0.8 * inside(mark - 0.7))
    c.paint(WHITE, inside(mark))


def draw_fluted_knob(width, height):
    c = centred_canvas(width, height)
    size = min(width, height) / 2 - 1
    radius, angle = np.hypot(c.x, c.y), np.arctan2(c.x, -c.y)

    skirt = radius - size
    paint_plastic(c, skirt, rounded(skirt, 0.06 * size) - 0.22 * radius, 0.007 + 0.012 * ramp(radius / size, 0.7, 1))

    def distance_to_spokes(count):
        return radius * np.abs((angle + np.pi / count) % (2 * np.pi / count) - np.pi / count)

    ticks = np.maximum(distance_to_spokes(40) - 0.4, outline(radius - 0.875 * size, 0.06 * size))
    c.paint(colour("8d8696"), inside(ticks))

    # The grip is a disc with ten round bites taken out of it, between softened ridges.
    to_flute = angle % (np.pi / 5) - np.pi / 10
    flutes = 0.23 * size - np.hypot(radius * np.cos(to_flute) - 0.895 * size, radius * np.sin(to_flute))
    softness = 0.014 * size
    grip = softness * np.logaddexp((radius - 0.755 * size) / softness, flutes / softness)

    c.darken(0.92 * blur(inside(grip - 0.03 * size), 0.04 * size))
    paint_plastic(c, grip, rounded(grip + 0.02 * size, 0.13 * size), 0.014)
    c.brighten(VIOLET, 0.2 * blur(inside(outline(grip, 1.5)), 0.025 * size))
    c.paint(VIOLET, inside(outline(grip, 0.55 + 0.012 * size)))

    # The cap is dished, and turned on a lathe.
    cap = radius - 0.47 * size
    lathe_marks = np.interp(radius, np.arange(200) * 0.6, np.random.RandomState(3).standard_normal(200))
    c.darken(0.9 * inside(cap - 0.028 * size))
    paint_plastic(c, cap, rounded(cap, 0.04 * size),
                  (0.016 + 0.04 * ramp(radius / size, 0.05, 0.5)) * (1 + 0.16 * lathe_marks))

    paint_pointer(c, 0.79 * size, 0.965 * size, 1.5 + 0.035 * size)
    paint_pointer(c, 0.2 * size, 0.68 * size, 1.5 + 0.035 * size)
    return c


def draw_bar_knob():
    c = centred_canvas(86, 86)
    radius = np.hypot(c.x, c.y)

    cap = radius - 39
    paint_plastic(c, cap, rounded(cap, 4.5) - 0.003 * radius**2, 0.017)

    bar = 0.8 * np.logaddexp((np.abs(c.x) - 10.5 + 0.0016 * c.y**2) / 0.8, (radius - 37.5) / 0.8)
    c.darken(0.9 * blur(inside(bar - 2.5), 3))
    paint_plastic(c, bar, rounded(bar, 4.5) - 0.004 * c.y**2, 0.03)

    paint_pointer(c, 12, 34, 3.2)
    return c


def main():
    draw_panel().save("background.png")
    draw_tube(is_lit=True).save("tube-on.png")
    draw_tube(is_lit=False).save("tube-off.png")
    draw_fluted_knob(98, 97).save("knob-hf.png")
    draw_fluted_knob(98, 98).save("knob-low-tide.png")
    draw_fluted_knob(97, 98).save("knob-bass.png")
    draw_fluted_knob(159, 159).save("knob-saturation.png")

    bar_knob = draw_bar_knob()
    bar_knob.save("knob-input.png")
    bar_knob.save("knob-output.png")


if __name__ == "__main__":
    main()
