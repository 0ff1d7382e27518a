/*
 * Rewrites a zip-packaged workbook member by member. Each member of the source is read whole into
 * memory with its name and date, passed through the edit, and written in the same order to a
 * temporary file in the target's directory, which is then renamed onto the target.
 * WithFramedLegend is one such edit, adding a white fill and a black outline to each chart part's
 * legend.
 */
#include "graphics/widgets/workbook_package.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <unzip.h>
#include <vector>
#include <zip.h>

namespace korvex::app {
namespace {

struct TMember {
    QString Name;
    QByteArray Content;
    tm_unz Date{};
};

bool ReadMember(unzFile archive, TMember& member) {
    char name[512];
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
    member.Name = QString::fromUtf8(name);
    member.Date = info.tmu_date;
    member.Content.resize(static_cast<qsizetype>(info.uncompressed_size));
    const int read = unzReadCurrentFile(archive, member.Content.data(), static_cast<unsigned>(member.Content.size()));
    // Succeeds only when the entry closes cleanly, which also checks its CRC, and the whole
    // uncompressed size was read in one call.
    return unzCloseCurrentFile(archive) == UNZ_OK && read == member.Content.size();
}

bool ReadMembers(const QString& fileName, std::vector<TMember>& members) {
    unzFile archive = unzOpen64(QFile::encodeName(fileName).constData());
    if (!archive) return false;
    bool ok = unzGoToFirstFile(archive) == UNZ_OK;
    while (ok) {
        members.emplace_back();
        ok = ReadMember(archive, members.back());
        if (!ok) break;
        const int next = unzGoToNextFile(archive);
        // Reaching the end of the list counts as success; any other code from the move is a
        // failure.
        if (next == UNZ_END_OF_LIST_OF_FILE) break;
        ok = next == UNZ_OK;
    }
    return unzClose(archive) == UNZ_OK && ok;
}

bool WriteMembers(const QString& fileName, const std::vector<TMember>& members) {
    zipFile archive = zipOpen64(QFile::encodeName(fileName).constData(), APPEND_STATUS_CREATE);
    if (!archive) return false;
    bool ok = true;
    for (const TMember& member : members) {
        zip_fileinfo info{};
        const tm_unz& d = member.Date;
        info.tmz_date = {d.tm_sec, d.tm_min, d.tm_hour, d.tm_mday, d.tm_mon, d.tm_year};
        // Each member keeps the date read from the source, and Zip64 is used only for content over
        // 4 GiB; after the first failure the remaining calls are skipped, but the archive is still
        // closed.
        ok = ok && zipOpenNewFileInZip64(archive, member.Name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                         Z_DEFLATED, Z_DEFAULT_COMPRESSION, member.Content.size() > 0xffffffffLL) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(archive, member.Content.constData(), static_cast<unsigned>(member.Content.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(archive) == ZIP_OK;
    }
    return zipClose(archive, nullptr) == ZIP_OK && ok;
}

QString Failed(const QString& fileName) {
    return QStringLiteral("The workbook ") + fileName + QStringLiteral(" could not be completed.");
}

}  // namespace

QString EditPackage(const QString& source, const QString& target, const TMemberEdit& edit) {
    std::vector<TMember> members;
    if (!ReadMembers(source, members)) return Failed(target);
    for (TMember& member : members) member.Content = edit(member.Name, member.Content);
    // The temporary file sits in the target's directory so the final rename stays on one file
    // system.
    QTemporaryFile rewritten(QFileInfo(target).absolutePath() + QStringLiteral("/.korvex-workbook-XXXXXX"));
    if (!rewritten.open()) return Failed(target);
    // Opened only to reserve the name, then closed so the zip writer can create the file by name.
    rewritten.close();
    if (!WriteMembers(rewritten.fileName(), members)) return Failed(target);
    // A workbook the user keeps is readable like any other document.
    rewritten.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(QFile::encodeName(rewritten.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return Failed(target);
    // Auto-removal is turned off only after a successful rename; on every earlier return the
    // temporary file is deleted when it goes out of scope.
    rewritten.setAutoRemove(false);
    return {};
}

// The legend's shape properties come after its position, layout and
// overlay, just before the legend closes.
QByteArray WithFramedLegend(const QString& name, const QByteArray& content) {
    if (!name.startsWith(QLatin1String("xl/charts/chart"))) return content;
    static const QByteArray frame =
        "<c:spPr><a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill>"
        "<a:ln><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill></a:ln></c:spPr></c:legend>";
    QByteArray framed = content;
    // Every closing legend tag is replaced, so each legend in the part gets the frame.
    return framed.replace("</c:legend>", frame);
}

}  // namespace korvex::app
