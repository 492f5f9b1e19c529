// The generic dialogs (core/Izbori.h) with the widget layer's own helpers: the Izb_Word
// dialog and the file choice of modBaza's hook.
#pragma once
#include "core/Izbori.h"

#include <QString>

namespace zorel::izbori {

// Installs the dialogs' windows behind Prikazi.
void InstalirajPrikaz();

// Izb_Word, shown without presets.
void PrikaziWord();

// A file through Izb_Fajla_Novog or Izb_Fajla, in the form of modBaza's file-chooser hook:
// the full path, empty when the user left. The chooser opens where the last file of that
// extension was chosen during this run; before that in `folder` when it exists outside the
// program's own folder, else in the user's documents folder.
QString IzaberiFajl(bool novi, const QString& folder, const QString& nastavak);
// A new file of that extension through IzaberiFajl, proposed as `ime` ("Novi" when empty).
QString IzaberiNoviFajl(const QString& ime, const QString& nastavak);
// The folder a chooser without a folder opens for that extension.
QString PoslednjiFolder(const QString& nastavak);
// The user's documents folder; the home folder when there is none.
QString FolderDokumenata();
// The folder a file dialog opens on: `folder` when it exists, else the documents folder.
QString PocetniFolder(const QString& folder);
// Forgets the folders chosen so far (tests).
void ZaboraviFoldere();

}  // namespace zorel::izbori
