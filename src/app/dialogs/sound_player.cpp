#include "app/dialogs/sound_player.h"

#include <QSoundEffect>
#include <QString>
#include <QUrl>

namespace app {

QtSoundPlayer::QtSoundPlayer() : m_effect(std::make_unique<QSoundEffect>()) {}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::Play(std::string_view path)
{
    m_effect->stop();
    m_effect->setSource(QUrl::fromLocalFile(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()))));
    m_effect->play();  // plays once loaded; a file that does not load stays silent
}

}  // namespace app
