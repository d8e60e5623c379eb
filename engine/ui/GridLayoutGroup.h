#pragma once
// Lays its children out in cells of one size, row by row (start axis Horizontal) or column by
// column, from a start corner. Flexible: as many columns (rows) as fit the rect; FixedColumnCount
// or FixedRowCount: constraintCount of them (a count below 1 counts as 1).
#include "engine/core/Enum.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
public:
    ENGINE_ENUM_IN_CLASS(Corner, int, (UpperLeft, 0), (UpperRight, 1), (LowerLeft, 2), (LowerRight, 3))
    ENGINE_ENUM_IN_CLASS(Axis, int, (Horizontal, 0), (Vertical, 1))
    ENGINE_ENUM_IN_CLASS(Constraint, int, (Flexible, 0), (FixedColumnCount, 1), (FixedRowCount, 2))

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void AppendSettings(std::vector<float>& out) const override;

private:
    void SetCellsAlongAxis(int axis);
    Vector2 Cell() const;
    Vector2 Spacing() const;
    int Count() const;
    // Cells that fit along the axis (at least 1; all children when a cell takes no room).
    int FittingCells(int axis) const;
};

} // namespace engine
