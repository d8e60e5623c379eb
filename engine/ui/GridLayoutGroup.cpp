/*
 * Measures and places children in cells of one size, with both measuring steps and both placing
 * steps working on rectChildren. A flexible grid derives its row count from the rect's current
 * width, so the width has to be settled before the vertical measuring. The horizontal placing step
 * only sizes the children; the vertical one, which knows both counts, sets their positions on both
 * axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Rounds a / b up for a >= 0 and b > 0: 7 by 3 gives 2 + 1 = 3, 6 by 3 gives 2.
int CeilDiv(int a, int b) { return a / b + (a % b > 0 ? 1 : 0); }
} // namespace

Vector2 GridLayoutGroup::Cell() const {
    return Vector2(LayoutUtility::Sanitize(cellSize.x, Owner(), "cell width"),
                   LayoutUtility::Sanitize(cellSize.y, Owner(), "cell height"));
}

Vector2 GridLayoutGroup::Spacing() const {
    return Vector2(LayoutUtility::Sanitize(spacing.x, Owner(), "spacing x", true),
                   LayoutUtility::Sanitize(spacing.y, Owner(), "spacing y", true));
}

int GridLayoutGroup::Count() const { return std::max(1, constraintCount); }

int GridLayoutGroup::FittingCells(int axis) const {
    const float cell = axis == 0 ? Cell().x : Cell().y;
    const float gap = axis == 0 ? Spacing().x : Spacing().y;
    const int all = std::max(1, static_cast<int>(rectChildren.size()));
    // Negative spacing can cancel the cell size; a step of zero or less cannot be divided by.
    if (cell + gap <= 0) return all;
    // n cells need n - 1 gaps, so one gap is added to the room before dividing by cell + gap. Room
    // 320, cell 100, gap 10: 330.001 / 110 floors to 3. The 0.001 keeps an exact fit from losing a
    // cell to rounding.
    const float fit = std::floor((RectSize(axis) - Padding(axis) + gap + 0.001f) / (cell + gap));
    // Clamped while still a float, since converting a float beyond the range of int is undefined.
    return static_cast<int>(std::clamp(fit, 1.0f, static_cast<float>(all)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren.size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = Count();
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, Count());
    } else {
        minColumns = 1;
        // Flexible prefers a roughly square grid: 10 children give ceil(3.16) = 4 columns, with a
        // single column as the minimum.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float step = Cell().x + Spacing().x;
    // step counts a gap after every column, so the last one is taken off: 3 columns of 100 with
    // spacing 10 need 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(Padding(0) + step * static_cast<float>(minColumns) - Spacing().x,
                          Padding(0) + step * static_cast<float>(preferredColumns) - Spacing().x, 0, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren.size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount)
        minRows = CeilDiv(n, Count());
    else if (constraint == Constraint::FixedRowCount)
        minRows = Count();
    else
        minRows = CeilDiv(n, FittingCells(0));
    // Minimum and preferred height are the same: once the columns are known, the rows follow.
    const float space = Padding(1) + (Cell().y + Spacing().y) * static_cast<float>(minRows) - Spacing().y;
    SetLayoutInputForAxis(space, space, 0, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const Vector2 cell = Cell();
    const Vector2 gap = Spacing();
    const int n = static_cast<int>(rectChildren.size());
    if (axis == 0) {
        // Sizes only; positions need both axes and come with the vertical step.
        for (const auto& child : rectChildren) {
            if (RectTransform* c = child.Get()) {
                c->SetLayoutAxis(0, 0, cell.x);
                c->SetLayoutAxis(1, 0, cell.y);
            }
        }
        return;
    }
    // With no children the clamps below would get an upper bound of 0 under a lower bound of 1,
    // which std::clamp does not allow.
    if (n == 0) return;
    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = Count();
        if (n > cellCountX) cellCountY = CeilDiv(n, cellCountX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = Count();
        if (n > cellCountY) cellCountX = CeilDiv(n, cellCountY);
    } else {
        cellCountX = FittingCells(0);
        cellCountY = FittingCells(1);
    }
    // The corner's number holds two flags: the remainder is 1 for the right-hand corners, the
    // quotient 1 for the lower ones. LowerRight (3) gives 1 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    // actualX and actualY are the block really occupied, which is what gets aligned. With 3 fixed
    // columns filled row by row, 5 children occupy 3 by 2, but 2 children only 2 by 1.
    int cellsPerMainAxis = 0, actualX = 0, actualY = 0;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, CeilDiv(n, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, CeilDiv(n, cellsPerMainAxis));
    }
    const float requiredX = static_cast<float>(actualX) * cell.x + static_cast<float>(actualX - 1) * gap.x;
    const float requiredY = static_cast<float>(actualY) * cell.y + static_cast<float>(actualY - 1) * gap.y;
    const float startX = GetStartOffset(0, requiredX);
    const float startY = GetStartOffset(1, requiredY);
    for (int i = 0; i < n; ++i) {
        RectTransform* c = rectChildren[static_cast<size_t>(i)].Get();
        // A child that is gone leaves its cell empty; the others keep their index and place.
        if (!c) continue;
        int posX = 0, posY = 0;
        if (startAxis == Axis::Horizontal) {
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors within the occupied block: of 3 columns, column 0 becomes 2.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        c->SetLayoutAxis(0, startX + (cell.x + gap.x) * static_cast<float>(posX), cell.x);
        c->SetLayoutAxis(1, startY + (cell.y + gap.y) * static_cast<float>(posY), cell.y);
    }
}

// A field that affects the layout must be added here too, or the list will not carry it.
void GridLayoutGroup::AppendSettings(std::vector<float>& out) const {
    LayoutGroup::AppendSettings(out);
    out.insert(out.end(), {static_cast<float>(startCorner), static_cast<float>(startAxis), cellSize.x, cellSize.y,
                           spacing.x, spacing.y, static_cast<float>(constraint), static_cast<float>(constraintCount)});
}

} // namespace engine
