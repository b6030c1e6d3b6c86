#pragma once

// The size of the screen in design points and what follows from it. The application computes them at the
// game's start; until then they hold these values.

inline float SC_WIDTH = 320;
inline float SC_HEIGHT = 480;
inline float SC_WIDTH_HALF = 160;
inline float SC_HEIGHT_HALF = 240;
inline float SC_RATIO = 1;  ///< The height over 1024.
inline float SC_FACTOR = 1; ///< Design points per pixel.
inline float SC_IF = 1;     ///< Pixels per design point.
inline float SC_BG_SCALE = 0;
inline float SC_DLG_SCALE = 0;
inline float SC_BANNERHEIGHT = 0; ///< The ad banner's height in pixels, as the host reports it.
inline float SC_ADHEIGHT = 0;     ///< The same, or 0 once ads are removed.
inline int SC_TYPE = 0;           ///< 1 on short screens.

inline float SC_BUBBLES_DIST = 0; ///< Room kept between the launcher and the lowest bubbles.
inline float BUBBLE_SPEED = 1500; ///< Of a shot, in design points per second.
inline float PW_SC_RATIO = 32;    ///< Design points per unit of the physics world.
