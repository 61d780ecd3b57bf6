/*
 * Claims and keeps the two locks a sender needs: a lock file in the root folder and one far byte
 * of the SQLite file. Each claim first asks StillHeld whether the lock already held is on the same
 * path and still at that file; if so it reports ours without taking it again. Otherwise the old
 * lock is released, the path noted, and the lock taken anew. The outcome becomes a LockClaim:
 * taken is ours, busy is held elsewhere, and foreign or failed set neither flag but give a reason.
 */
#include "service/SenderLocks.h"

#include <system_error>

#include "foundation/OwnFileText.h"

namespace morvant::service {
namespace {

using platform::host::LockOutcome;

// An empty Pid gives a fixed text in place of a number.
std::string HolderText(const std::string& Pid) {
    return Pid.empty() ? std::string("PID bilinmiyor") : "PID " + Pid;
}

// Whether the lock is held on the file the path names now; when not, it is given up and the path noted for
// the lock to be taken again.
bool StillHeld(platform::host::ProcessLock& Lock, std::filesystem::path& Held,
               const std::filesystem::path& File) {
    // StillAt is only asked when the lock is held and the path is unchanged; a new path, or a file
    // replaced under the same path, forces a new take.
    if (Lock.Held() && File == Held && Lock.StillAt(File)) {
        return true;
    }
    Lock.Release();
    // The path is noted even if the take that follows fails; Held() is then false, so the next
    // call tries again.
    Held = File;
    return false;
}

}  // namespace

LockClaim SenderLocks::ClaimRoot(const std::filesystem::path& Root) {
    const std::filesystem::path file = Root / RootLockFileName;
    if (StillHeld(root_, rootFile_, file)) {
        return {true, false, {}};
    }
    // Failed leaves the switch and falls through to the folder check below.
    switch (root_.TakeFile(file)) {
        case LockOutcome::Taken:
            return {true, false, {}};
        case LockOutcome::Busy:
            return {false, true,
                    "'" + Root.string() + "' kök klasörüne başka bir işlem hizmet veriyor (" +
                        HolderText(root_.Holder()) + ", kilit dosyası '" + file.string() +
                        "'). Bu işlem hiçbir belge göndermiyor ve saklanan cevaplara dokunmuyor."};
        case LockOutcome::Foreign:
            return {
                false, false,
                "Kilit dosyası hizmetin kendi dosyası değil: '" + file.string() + "' " +
                    foundation::ForeignFileReason(file, root_.Foreign()) +
                    ". Hizmet ona yazmadı, onu kısaltmadı ve iznini değiştirmedi; kök klasöre başka bir "
                    "işlemin hizmet vermediği bilinemediği için hiçbir belge gönderilmiyor. Onu kaldırın ya "
                    "da adını değiştirin; hizmet kendi kilit dosyasını bir sonraki turda oluşturur."};
        case LockOutcome::Failed:
            break;
    }
    std::error_code ec;
    // A missing or unreadable root gives an empty claim, with neither flag and no text; the error
    // code keeps is_directory from throwing.
    if (!std::filesystem::is_directory(Root, ec)) {
        return {};
    }
    return {false, false,
            "Kilit dosyası oluşturulamadı: '" + file.string() + "' (" + root_.Error() +
                "). Kök klasöre başka bir işlemin hizmet vermediği bilinemediği için hiçbir belge "
                "gönderilmiyor."};
}

LockClaim SenderLocks::ClaimDatabase(const std::filesystem::path& File) {
    if (StillHeld(database_, databaseFile_, File)) {
        return {true, false, {}};
    }
    switch (database_.TakeByte(File, DatabaseLockOffset)) {
        case LockOutcome::Taken:
            return {true, false, {}};
        case LockOutcome::Busy:
            return {false, true,
                    "'" + File.string() +
                        "' veritabanı dosyasına başka bir kök klasörün hizmeti gönderim yapıyor; bir "
                        "veritabanına "
                        "tek hizmet gönderim yapar. Bu işlem hiçbir belge göndermiyor."};
        // Foreign shares the Failed text, which carries the lock's own error.
        case LockOutcome::Foreign:  // the database's file is never made nor written: not asked of it
        case LockOutcome::Failed:
            break;
    }
    return {false, false,
            "'" + File.string() + "' veritabanı dosyası kilitlenemedi (" + database_.Error() + ")."};
}

void SenderLocks::ReleaseDatabase() {
    database_.Release();
}

void SenderLocks::ReleaseAll() {
    // The database lock is released before the root lock.
    database_.Release();
    root_.Release();
}

}  // namespace morvant::service
