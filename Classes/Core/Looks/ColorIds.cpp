// Between the colours of digits and the ids under which games store them, for every look.

#include "Core/Common/Tables.h"
#include "Core/Grid/SudokuHelper.h"
#include "Core/Looks/Palette.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Looks/XColorMgr.h"

using engine::Color;

namespace tilvaro {
namespace {

struct Role {
    ColorId id;
    Color color;
};

/// Where roles share a colour, the first one names it.
using Roles = std::array<Role, 5>;

constexpr Role NoRole{ColorId::White, engine::colors::White};

Roles rolesOf(Look look) {
    const Palette palette = paletteOf(look);
    return {{{ColorId::Hint, palette.hint},
             {ColorId::Input, palette.input},
             {ColorId::Error, palette.error},
             {ColorId::Given, palette.given},
             NoRole}};
}

/// Those of the look in force.
Roles currentRoles() {
    return rolesOf(ThemeMgr::getInstance()->getLook());
}

ColorId idOf(const Roles& roles, Color color) {
    return findRow(roles, &Role::color, color).value_or(NoRole).id;
}

} // namespace

ColorId XColorMgr::getSudokuColorID(Color color) {
    return idOf(rolesOf(Look::Paper), color);
}

ColorId SudokuHelper::getSudokuColorID(Color color) {
    return idOf(currentRoles(), color);
}

Color SudokuHelper::getSudokuColorByID(ColorId id) {
    return findRow(currentRoles(), &Role::id, id).value_or(NoRole).color;
}

} // namespace tilvaro
