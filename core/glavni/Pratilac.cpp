/*
 * Finds the companion program in the program folder and starts it detached, so it keeps running
 * after this program ends. A start function set by postaviPokretac takes the place of the real
 * start.
 */
#include "core/glavni/Pratilac.h"

#include "data/Sesija.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace zorel::glavni {
namespace {

Pokretac pokretac_;

bool pokreniPratilac(const QString& program, const QStringList& args, const QString& folder) {
    if (pokretac_) return pokretac_(program, args, folder);
    return QProcess::startDetached(program, args, folder);
}

}  // namespace

void postaviPokretac(Pokretac p) { pokretac_ = std::move(p); }

bool PokreniPratioca(int komId, int procId) {
    const QString ime = sesija().strPratilac;
    // Only a plain file name of the program folder, never a path taken from the settings.
    if (ime.isEmpty() || ime.contains(u'/') || ime.contains(u'\\') || ime == u"." || ime == u"..")
        return false;
    const QDir folder(QDir::fromNativeSeparators(sesija().strProgramPath));
    // isFile also rejects a folder that bears the configured name.
    const QFileInfo fajl(folder.filePath(ime));
    if (!fajl.isFile()) return false;
    // Firm 3 and process 41 give the arguments "Kom_Id=3" and "Proc_Id=41".
    return pokreniPratilac(
        fajl.absoluteFilePath(),
        {QStringLiteral("Kom_Id=%1").arg(komId), QStringLiteral("Proc_Id=%1").arg(procId)},
        folder.absolutePath());
}

}  // namespace zorel::glavni
