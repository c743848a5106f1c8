// Paths answered straight from their fixture file: later paths are added by adding a file.
#include "Sandbox/src/Envelope.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

void addFixtureRoutes(Router& router, const Fixtures& fixtures) {
    for (const FixtureRoute& fixture : fixtures.routes()) {
        if (router.has(fixture.spec.area, fixture.spec.path)) continue;  // a route table handles it
        router.add(fixture.spec, [&fixture](Call& call) {
            const Context& context = call.context;
            if (!fixture.rows) return Reply::json(context.expand(fixture.answer));
            const PageSlice slice = slicePage(context.expand(*fixture.rows), call.param("pageNum"),
                                              call.param("pageSize"), fixture.firstPage);
            Value answer = fixture.layout == "msg" ? envelope::msgPage(slice.rows, slice.totalPage)
                                                   : envelope::topLevelPage(slice.rows, slice.totalPage);
            // Extra keys of the fixture's answer go beside the page.
            if (fixture.answer.is_object()) {
                const Value extra = context.expand(fixture.answer);
                for (const auto& [key, value] : extra.items()) answer[key] = value;
            }
            return Reply::json(answer);
        });
    }
}

}  // namespace sandbox
