// The runtime's main window.
#pragma once

#include <QWidget>

namespace qvr::rt {

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
};

} // namespace qvr::rt
