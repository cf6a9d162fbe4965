"""One connection to an X display, through ctypes: finding the game's window and sizing it, reading its pixels, and
playing the pointer and the keys through XTEST as a player's hand would."""

import ctypes
import ctypes.util

_x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")

_Display = ctypes.c_void_p
_Window = ctypes.c_ulong
_Atom = ctypes.c_ulong
_int_p = ctypes.POINTER(ctypes.c_int)
_ulong_p = ctypes.POINTER(ctypes.c_ulong)

_IS_VIEWABLE = 2
_Z_PIXMAP = 2
_ALL_PLANES = 0xFFFFFFFF
_XA_CARDINAL = 6


class _Attributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", _Window), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class _Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p), ("create_image", ctypes.c_void_p),
                ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p))]


def _declare(function, result, *arguments):
    function.restype = result
    function.argtypes = arguments


_declare(_x11.XOpenDisplay, _Display, ctypes.c_char_p)
_declare(_x11.XCloseDisplay, ctypes.c_int, _Display)
_declare(_x11.XDefaultRootWindow, _Window, _Display)
_declare(_x11.XFlush, ctypes.c_int, _Display)
_declare(_x11.XSync, ctypes.c_int, _Display, ctypes.c_int)
_declare(_x11.XFree, ctypes.c_int, ctypes.c_void_p)
_declare(_x11.XInternAtom, _Atom, _Display, ctypes.c_char_p, ctypes.c_int)
_declare(_x11.XQueryTree, ctypes.c_int, _Display, _Window, ctypes.POINTER(_Window), ctypes.POINTER(_Window),
         ctypes.POINTER(ctypes.POINTER(_Window)), ctypes.POINTER(ctypes.c_uint))
_declare(_x11.XGetWindowProperty, ctypes.c_int, _Display, _Window, _Atom, ctypes.c_long, ctypes.c_long,
         ctypes.c_int, _Atom, ctypes.POINTER(_Atom), _int_p, _ulong_p, _ulong_p, ctypes.POINTER(ctypes.c_void_p))
_declare(_x11.XGetWindowAttributes, ctypes.c_int, _Display, _Window, ctypes.POINTER(_Attributes))
_declare(_x11.XMoveResizeWindow, ctypes.c_int, _Display, _Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
         ctypes.c_uint)
_declare(_x11.XTranslateCoordinates, ctypes.c_int, _Display, _Window, _Window, ctypes.c_int, ctypes.c_int, _int_p,
         _int_p, ctypes.POINTER(_Window))
_declare(_x11.XGetImage, ctypes.POINTER(_Image), _Display, _Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
         ctypes.c_uint, ctypes.c_ulong, ctypes.c_int)
_declare(_x11.XKeysymToKeycode, ctypes.c_ubyte, _Display, ctypes.c_ulong)
_declare(_x11.XStringToKeysym, ctypes.c_ulong, ctypes.c_char_p)
_declare(_xtst.XTestQueryExtension, ctypes.c_int, _Display, _int_p, _int_p, _int_p, _int_p)
_declare(_xtst.XTestFakeMotionEvent, ctypes.c_int, _Display, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong)
_declare(_xtst.XTestFakeButtonEvent, ctypes.c_int, _Display, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong)
_declare(_xtst.XTestFakeKeyEvent, ctypes.c_int, _Display, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong)

# Windows come and go while we look at them. Xlib's own handler would end this process on the first that went.
_ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, _Display, ctypes.c_void_p)
_ignore_errors = _ErrorHandler(lambda display, event: 0)
_x11.XSetErrorHandler.restype = ctypes.c_void_p
_x11.XSetErrorHandler.argtypes = [_ErrorHandler]
_x11.XSetErrorHandler(_ignore_errors)

# X's names for the keys that the replays name otherwise; a single character is its own keysym.
_KEYSYMS = {"enter": "Return", "escape": "Escape", "esc": "Escape", "backspace": "BackSpace", "tab": "Tab",
            "pageup": "Prior", "pagedown": "Next", "ctrl": "Control_L", "alt": "Alt_L", "shift": "Shift_L",
            "space": "space"}


class XDisplay:
    def __init__(self, name):
        self._display = _x11.XOpenDisplay(name.encode())
        if not self._display:
            raise ConnectionError(f"cannot open the display {name}")
        self._root = _x11.XDefaultRootWindow(self._display)
        unused = [ctypes.c_int() for _ in range(4)]
        if not _xtst.XTestQueryExtension(self._display, *map(ctypes.byref, unused)):
            self.close()
            raise ConnectionError(f"the display {name} has no XTEST")
        self._pid_atom = _x11.XInternAtom(self._display, b"_NET_WM_PID", 0)

    def close(self):
        if self._display:
            _x11.XCloseDisplay(self._display)
            self._display = None

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        self.close()

    # The window

    def window_of(self, pid):
        """The process's window once it shows, or None."""
        waiting = [self._root]
        while waiting:
            for child in self._children(waiting.pop()):
                if self._pid_of(child) == pid:
                    attributes = self._attributes(child)
                    if attributes and attributes.map_state == _IS_VIEWABLE:
                        return child
                waiting.append(child)
        return None

    def place(self, window, x, y, width, height):
        _x11.XMoveResizeWindow(self._display, window, x, y, width, height)
        _x11.XSync(self._display, 0)

    def geometry(self, window):
        """The window's corner on the screen, and its size."""
        attributes = self._attributes(window)
        x, y, child = ctypes.c_int(), ctypes.c_int(), _Window()
        _x11.XTranslateCoordinates(self._display, window, self._root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                   ctypes.byref(child))
        return x.value, y.value, attributes.width, attributes.height

    def is_blank(self, window, rows):
        """Whether every pixel of a band of rows across the window's middle is of one colour, as they are until the
        game first draws."""
        attributes = self._attributes(window)
        height = min(rows, attributes.height)
        top = (attributes.height - height) // 2
        image = _x11.XGetImage(self._display, window, 0, top, attributes.width, height, _ALL_PLANES, _Z_PIXMAP)
        if not image:
            return True
        try:
            pixels = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * height)
            pixel = pixels[:image.contents.bits_per_pixel // 8]
            return pixels == pixel * (len(pixels) // len(pixel))
        finally:
            image.contents.destroy_image(ctypes.cast(image, ctypes.c_void_p))

    # The hand

    def move_pointer(self, x, y):
        _xtst.XTestFakeMotionEvent(self._display, -1, round(x), round(y), 0)
        _x11.XFlush(self._display)

    def press(self, is_down):
        _xtst.XTestFakeButtonEvent(self._display, 1, is_down, 0)
        _x11.XFlush(self._display)

    def click(self, x, y):
        self.move_pointer(x, y)
        self.press(True)
        self.press(False)

    def key(self, name):
        """Presses and lets go a key such as 'space', '2' or 'ctrl+z', its modifiers around it."""
        codes = [self._keycode(part) for part in name.split("+")]
        for code in codes:
            _xtst.XTestFakeKeyEvent(self._display, code, 1, 0)
        for code in reversed(codes):
            _xtst.XTestFakeKeyEvent(self._display, code, 0, 0)
        _x11.XFlush(self._display)

    def sync(self):
        _x11.XSync(self._display, 0)

    def _keycode(self, name):
        keysym = ord(name) if len(name) == 1 else _x11.XStringToKeysym(_KEYSYMS.get(name, name).encode())
        code = _x11.XKeysymToKeycode(self._display, keysym) if keysym else 0
        if not code:
            raise ValueError(f"the display has no key {name!r}")
        return code

    def _children(self, window):
        root, parent = _Window(), _Window()
        children = ctypes.POINTER(_Window)()
        count = ctypes.c_uint()
        if not _x11.XQueryTree(self._display, window, ctypes.byref(root), ctypes.byref(parent),
                               ctypes.byref(children), ctypes.byref(count)):
            return []
        found = children[:count.value]
        if children:
            _x11.XFree(children)
        return found

    def _pid_of(self, window):
        kind, size, count, left = _Atom(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = _x11.XGetWindowProperty(self._display, window, self._pid_atom, 0, 1, 0, _XA_CARDINAL,
                                         ctypes.byref(kind), ctypes.byref(size), ctypes.byref(count),
                                         ctypes.byref(left), ctypes.byref(data))
        if status != 0 or not data.value:
            return None
        pid = ctypes.cast(data, _ulong_p)[0] if count.value == 1 and size.value == 32 else None
        _x11.XFree(data)
        return pid

    def _attributes(self, window):
        attributes = _Attributes()
        return attributes if _x11.XGetWindowAttributes(self._display, window, ctypes.byref(attributes)) else None
