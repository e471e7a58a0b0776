/*
 * Seals secrets for storage and opens them again, with AES-256-GCM and a key kept in a file of the
 * user's configuration folder. ProtectSecret creates the key when there is none, whereas
 * UnprotectSecret only reads it. Both pass through RunCipher, which works in place on the buffers
 * it is given. A stored text is the mark followed by the Base64 of nonce, ciphertext and tag, in
 * that order.
 */
#include "fundrail/link/secret.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/library.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace fundrail {

namespace {

// Tells a sealed text from a plain one. Changing it would make texts that are already stored pass
// for plain ones.
constexpr QLatin1StringView MARK("enc1:");
constexpr int KEY_LENGTH = 32;
constexpr int NONCE_LENGTH = 12;
constexpr int TAG_LENGTH = 16;

enum Operation { DECRYPT = 0, ENCRYPT = 1 };

/// What is called of libcrypto. It is loaded when a secret is first sealed or opened, since most sessions do neither,
/// and loading it would cost a good part of the library's start. Null without it.
struct Crypto {
    template <typename Function>
    static Function* Find(const char* name)
    {
        return FindSystemFunction<Function>("libcrypto.so.3", name);
    }

    // One missing function makes the whole library count as absent, so callers need to check one
    // pointer and not eight.
    bool Complete() const
    {
        return randomBytes && newContext && freeContext && control && init && update && final && aes256Gcm;
    }

    decltype(&RAND_bytes) randomBytes = Find<decltype(RAND_bytes)>("RAND_bytes");
    decltype(&EVP_CIPHER_CTX_new) newContext = Find<decltype(EVP_CIPHER_CTX_new)>("EVP_CIPHER_CTX_new");
    decltype(&EVP_CIPHER_CTX_free) freeContext = Find<decltype(EVP_CIPHER_CTX_free)>("EVP_CIPHER_CTX_free");
    decltype(&EVP_CIPHER_CTX_ctrl) control = Find<decltype(EVP_CIPHER_CTX_ctrl)>("EVP_CIPHER_CTX_ctrl");
    decltype(&EVP_CipherInit_ex) init = Find<decltype(EVP_CipherInit_ex)>("EVP_CipherInit_ex");
    decltype(&EVP_CipherUpdate) update = Find<decltype(EVP_CipherUpdate)>("EVP_CipherUpdate");
    decltype(&EVP_CipherFinal_ex) final = Find<decltype(EVP_CipherFinal_ex)>("EVP_CipherFinal_ex");
    decltype(&EVP_aes_256_gcm) aes256Gcm = Find<decltype(EVP_aes_256_gcm)>("EVP_aes_256_gcm");
};

const Crypto* CryptoLibrary()
{
    // Built once, on the first call. A failed load is remembered too and not tried again while the
    // program runs.
    static const Crypto crypto;
    return crypto.Complete() ? &crypto : nullptr;
}

unsigned char* Bytes(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray RandomBytes(int count)
{
    QByteArray bytes(count, '\0');
    const Crypto* crypto = CryptoLibrary();
    if (!crypto || crypto->randomBytes(Bytes(bytes), count) != 1)
        throw Error("无法生成随机数");
    return bytes;
}

QString KeyPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Fundrail/secret.key";
}

std::optional<QByteArray> ReadKey()
{
    const auto key = ReadFile(KeyPath());
    // A file of any other length counts as no key, since the cipher would read 32 bytes whatever
    // the size.
    return key && key->size() == KEY_LENGTH ? key : std::nullopt;
}

QByteArray CreateKey()
{
    QByteArray key = RandomBytes(KEY_LENGTH);
    // QSaveFile replaces the target only in commit, so a failure before that leaves an existing
    // file as it was. The key is returned only after the commit, because a text sealed with an
    // unsaved key could not be opened later.
    QSaveFile file(KeyPath());
    // The permissions are narrowed before the key is in the file.
    const bool saved = EnsureFolder(QFileInfo(file.fileName()).path()) && file.open(QIODevice::WriteOnly)
                       && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && file.write(key) == KEY_LENGTH
                       && file.commit();
    if (!saved)
        throw Error("无法保存密钥文件" + file.fileName());
    return key;
}

/// AES-256-GCM in place. Encrypting writes the tag, decrypting checks it.
bool RunCipher(Operation operation, QByteArray key, QByteArray nonce, QByteArray& text, QByteArray& tag)
{
    const Crypto* crypto = CryptoLibrary();
    if (!crypto)
        return false;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(crypto->newContext(),
                                                                                  crypto->freeContext);
    const auto passTag = [&](int control) { return crypto->control(context.get(), control, TAG_LENGTH, Bytes(tag)); };
    int written = 0;
    // The order matters: decrypting needs the tag before the final step, which checks it, and
    // encrypting has a tag only after that step. GCM expects a nonce of 12 bytes unless told
    // otherwise, which fits NONCE_LENGTH. When decrypting returns false, text may already hold
    // unverified bytes, so the caller must drop it.
    return context && crypto->init(context.get(), crypto->aes256Gcm(), nullptr, Bytes(key), Bytes(nonce), operation)
           && crypto->update(context.get(), Bytes(text), &written, Bytes(text), static_cast<int>(text.size()))
           && (operation == ENCRYPT || passTag(EVP_CTRL_GCM_SET_TAG) > 0)
           && crypto->final(context.get(), Bytes(text) + written, &written)
           && (operation == DECRYPT || passTag(EVP_CTRL_GCM_GET_TAG) > 0);
}

} // namespace

QString ProtectSecret(const QString& secret)
{
    const auto key = ReadKey();
    // A fresh nonce for each call, because GCM must not use one twice with the same key. The same
    // secret therefore gives a different text each time.
    const QByteArray nonce = RandomBytes(NONCE_LENGTH);
    QByteArray text = secret.toUtf8();
    QByteArray tag(TAG_LENGTH, '\0');
    if (!RunCipher(ENCRYPT, key ? *key : CreateKey(), nonce, text, tag))
        throw Error("无法加密密码");
    // A secret of 8 bytes makes 12 + 8 + 16 = 36 bytes, or 48 Base64 characters after the mark.
    return MARK + QString::fromLatin1((nonce + text + tag).toBase64());
}

QString UnprotectSecret(const QString& stored)
{
    // A text without the mark is taken as plain and returned unchanged.
    if (!stored.startsWith(MARK))
        return stored;

    const auto key = ReadKey();
    const QByteArray sealed = QByteArray::fromBase64(stored.mid(MARK.size()).toLatin1());
    // Fewer than 28 bytes cannot hold nonce and tag, and the slices below need them. Exactly 28
    // stands for an empty secret.
    if (!key || sealed.size() < NONCE_LENGTH + TAG_LENGTH)
        return {};
    QByteArray text = sealed.sliced(NONCE_LENGTH).chopped(TAG_LENGTH);
    QByteArray tag = sealed.last(TAG_LENGTH);
    // A wrong key or altered data fails the tag check and gives an empty text, not an Error. To
    // the caller this looks the same as an empty secret.
    return RunCipher(DECRYPT, *key, sealed.first(NONCE_LENGTH), text, tag) ? QString::fromUtf8(text) : QString();
}

} // namespace fundrail
