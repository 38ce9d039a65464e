#!/usr/bin/env python3
"""Lays pictures (SVG or PNG) out on a grid and writes the sheet as one PNG.

SVGs go through SDL_image's own rasteriser, the one the game draws with, so a sheet shows a picture as a
player sees it. Only the game's libraries are used (SDL2 and SDL2_image through ctypes).

    tools/contact_sheet.py OUT.png --columns 4 --cell 450x300 FILE...
"""
import argparse
import ctypes
import sys

sdl = ctypes.CDLL("libSDL2-2.0.so.0")
img = ctypes.CDLL("libSDL2_image-2.0.so.0")


class Rect(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("w", ctypes.c_int), ("h", ctypes.c_int)]


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                ("h", ctypes.c_int)]


SurfaceP = ctypes.POINTER(Surface)
sdl.SDL_RWFromFile.restype = ctypes.c_void_p
sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
sdl.SDL_CreateRGBSurfaceWithFormat.restype = SurfaceP
sdl.SDL_CreateRGBSurfaceWithFormat.argtypes = [ctypes.c_uint32, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                               ctypes.c_uint32]
sdl.SDL_FillRect.argtypes = [SurfaceP, ctypes.POINTER(Rect), ctypes.c_uint32]
sdl.SDL_UpperBlitScaled.argtypes = [SurfaceP, ctypes.POINTER(Rect), SurfaceP, ctypes.POINTER(Rect)]
sdl.SDL_FreeSurface.argtypes = [SurfaceP]
sdl.SDL_RWclose.argtypes = [ctypes.c_void_p]
sdl.SDL_GetError.restype = ctypes.c_char_p
img.IMG_Load.restype = SurfaceP
img.IMG_Load.argtypes = [ctypes.c_char_p]
img.IMG_LoadSizedSVG_RW.restype = SurfaceP
img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
img.IMG_SavePNG.argtypes = [SurfaceP, ctypes.c_char_p]

RGBA8888 = 0x16462004  # SDL_PIXELFORMAT_RGBA8888
BACKDROP = 0x2a2238ff  # the ink colour, darkened: pictures with white frames stand out on it


def load(path, w, h):
    """The picture fitted into w x h, keeping its proportions (an SVG is rasterised at that size)."""
    if path.endswith(".svg"):
        rw = sdl.SDL_RWFromFile(path.encode(), b"rb")
        surface = img.IMG_LoadSizedSVG_RW(rw, w, h) if rw else None
        if rw:
            sdl.SDL_RWclose(rw)
    else:
        surface = img.IMG_Load(path.encode())
    if not surface:
        sys.exit(f"contact_sheet: cannot load {path}: {sdl.SDL_GetError().decode()}")
    return surface


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("files", nargs="+")
    parser.add_argument("--columns", type=int, default=4)
    parser.add_argument("--cell", default="450x300")
    parser.add_argument("--gap", type=int, default=12)
    args = parser.parse_args()
    cw, ch = (int(v) for v in args.cell.split("x"))
    rows = (len(args.files) + args.columns - 1) // args.columns
    gap = args.gap
    sheet = sdl.SDL_CreateRGBSurfaceWithFormat(0, gap + args.columns * (cw + gap), gap + rows * (ch + gap),
                                               32, RGBA8888)
    sdl.SDL_FillRect(sheet, None, BACKDROP)
    for i, path in enumerate(args.files):
        picture = load(path, cw, ch)
        pw, ph = picture.contents.w, picture.contents.h
        scale = min(cw / pw, ch / ph)
        w, h = int(pw * scale), int(ph * scale)
        x = gap + (i % args.columns) * (cw + gap) + (cw - w) // 2
        y = gap + (i // args.columns) * (ch + gap) + (ch - h) // 2
        target = Rect(x, y, w, h)
        if sdl.SDL_UpperBlitScaled(picture, None, sheet, ctypes.byref(target)) != 0:
            sys.exit(f"contact_sheet: cannot draw {path}: {sdl.SDL_GetError().decode()}")
        sdl.SDL_FreeSurface(picture)
    if img.IMG_SavePNG(sheet, args.out.encode()) != 0:
        sys.exit(f"contact_sheet: cannot write {args.out}: {sdl.SDL_GetError().decode()}")
    sdl.SDL_FreeSurface(sheet)


if __name__ == "__main__":
    main()
