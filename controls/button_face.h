#pragma once

class QPainter;
class QStyleOptionButton;

// A push button's face (not its caption or focus frame) as the program's style
// draws it on a screen at 100 %, pixel for pixel, drawn by the program itself.
// The style keeps each face it has drawn as a picture made at the ratio of the
// application's sharpest screen, and on a scaled screen draws that picture
// shrunk into a window's 96-dpi picture, a few grey levels off; drawn here,
// the face in the 96-dpi picture is the face at 100 %, and enlarged it is that
// face with each pixel a block. For a button that is not flat (a flat one has
// no face until it is pressed, which the style draws as it is).
void DrawButtonFace(QPainter& painter, const QStyleOptionButton& option);

// Whether a face drawn by the style with this painter comes out other than at
// 100 %: the painter draws at a ratio other than the one the style draws its
// faces at.
bool StyleFaceIsOff(const QPainter& painter);
