package com.fernwick.bubblegame;

/** An off-screen GL surface in place of the phone's view. */
final class TestSurface {
    /** Makes its context current on this thread. */
    static native boolean open(int width, int height, int stencilBits);

    /** As 0xRRGGBB, counted from the bottom left. */
    static native int colorAt(int x, int y);
}
