// The built-in music, looping while the player's own music is off.
#include "view/tank_view.h"

#include "gfx/resource_file.h"
#include "gfx/resource_numbers.h"
#include "gfx/temp_folder.h"
#include "platform/sound.h"
#include "settings/settings.h"
#include "settings/wave_volume.h"

void CTankView::PlayMusic()
{
    const std::string folder = GetTempFolder();
    const std::string name = "Music";
    ExtractResourceFile(MUSIC_RESOURCE, folder, name);
    SetWaveVolume(g_Settings.g_nVolume);
    // SND_LOOP with SND_ASYNC returns at once and repeats the sound until another PlaySound call
    // replaces it; SND_NODEFAULT plays nothing if the file cannot be played.
    PlaySoundA((folder + name + ".wav").c_str(), nullptr, SND_FILENAME | SND_LOOP | SND_NODEFAULT | SND_ASYNC);
    // Both temporary files with the name "Music" are removed once playback has been started.
    DeleteTempFile(folder + name + ".ad");
    DeleteTempFile(folder + name + ".wav");
}
