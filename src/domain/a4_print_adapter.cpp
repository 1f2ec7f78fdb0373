// The shared print pipeline of the four A4 print services.
#include "domain/a4_print_adapter.h"

#include "base/errors.h"
#include "platform/platform.h"

#include <stdexcept>

namespace {

// The writer lives in a function-local static, so it exists from its first use and stays empty
// until setA4Writer() fills it.
A4Writer& writerSlot() {
    static A4Writer writer;
    return writer;
}

} // namespace

void setA4Writer(A4Writer writer) {
    writerSlot() = std::move(writer);
}

namespace a4_print_detail {

// The start line is logged before anything can fail. A failing mapping, a missing writer and a
// throwing writer all end the same way: one failure line and false.
bool run(const A4PrintPipeline& pipeline, const QString& number, const std::function<Handover()>& mapModel) {
    try {
        platform::log(pipeline.startLine + number);
        const Handover h = mapModel();
        const A4Writer& writer = writerSlot();
        if (!writer)
            throw std::runtime_error("no A4 writer is installed");
        return writer(h.lines, pipeline.type, h.header, h.party);
    } catch (const std::exception& e) {
        platform::log(pipeline.failureLine + errors::consoleText(e));
    } catch (...) {
        platform::log(pipeline.failureLine + QStringLiteral("unknown error"));
    }
    return false;
}

} // namespace a4_print_detail
