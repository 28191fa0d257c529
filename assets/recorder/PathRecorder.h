#pragma once
// A paint device that records whatever is painted on it into a QPicture, with every text
// turned into its glyphs' outlines: a picture that replays the same shapes wherever it is
// played, whatever fonts that machine has.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QSize>

#include <memory>

namespace gibomer {

class PathRecorder : public QPaintDevice {
public:
    // A recorder of a picture of `size` logical pixels (96 per inch).
    explicit PathRecorder(QSize size);
    ~PathRecorder() override;

    QPaintEngine* paintEngine() const override;
    // Ends the recording; the picture holds what was painted, its bounds the full size.
    QPicture Finish();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
    QPicture picture_;
    QPainter out_;
    std::unique_ptr<QPaintEngine> engine_;
};

} // namespace gibomer
