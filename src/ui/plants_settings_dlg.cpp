/*
 * Registers the plants dialog's count-grid template and a command-bar command that shows the
 * dialog modally. It also gives the grid its slots: the plant count section, two page bitmaps and
 * the function that registers the grid picture. Adding a plant puts one into the selected slot
 * when that slot is empty.
 */
#include "ui/plants_settings_dlg.h"

#include "ui/dialog_commands.h"
#include "ui/plants_grid_picture.h"
#include "ui/tool_ids.h"
#include "ui/ui_resource.h"

namespace {

// A plant kind beyond the grid's slots would have nowhere to show, so the build stops.
static_assert(PLANT_KIND_COUNT <= COUNT_GRID_SLOTS, "every plant kind has a slot in the grid");

const DialogTemplateRegistration kRegister(CountGridTemplate(CPlantsSettingsDlg::IDD, "3D Parvolune - Plants Settings",
                                                             240, true));

// After it the command bar's tool comes back with the next tick.
const DialogCommandRegistration kCommand(
    ID_TOOL_PLANTS_SETTINGS,
    [] {
        CPlantsSettingsDlg dialog(nullptr);
        dialog.DoModal();
    },
    ToolAfterDialog::BarsTool);

const CountGridSlots kPlantSlots = {
    &g_PlantCountSection, {IDB_PLANTS_PAGE0, IDB_FISH_PAGE1}, RegisterPlantsGridPicture};

}  // namespace

CPlantsSettingsDlg::CPlantsSettingsDlg(CWnd* pParent) : CCountGridDlg(IDD, kPlantSlots, pParent) {}

void CPlantsSettingsDlg::OnAddPlant()
{
    // Only an empty slot takes a first plant; a slot that holds any keeps its count, and a
    // selection outside the slots does nothing.
    if (!IsSlot(m_nSel) || m_nCount[m_nSel] != 0)
        return;
    m_nCount[m_nSel] = 1;
    InvalidateSlot(m_nSel);
}
