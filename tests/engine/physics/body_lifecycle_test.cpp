/*
 * Follows bodies through the life of their objects: copying from templates and live objects,
 * switching off and on, moving, scaling, reparenting of colliders and destruction. Bodies are made
 * and updated during step(), so the tests change an object, step, and then look at the body count,
 * transforms and contact logs. A step is 0.02 s, which makes 50 steps one second of motion. The
 * last tests cover layer names that are not in the world's layer table.
 */
#include "engine/platform/log.hpp"
#include "physics_scene.hpp"

using namespace physics_test;

TEST_F(PhysicsScene, CopiesOfATemplateGetIndependentBodies) {
    GameObject& tmpl = scene().createTemplate("Ball");
    auto& rb = tmpl.addComponent<Rigidbody2D>();
    rb.setMass(2);
    tmpl.addComponent<CircleCollider2D>().setLayer("ball");
    GameObject& part = scene().createObject("Spike", &tmpl);
    part.transform().setLocalPosition({0.5f, 0});
    part.addComponent<BoxCollider2D>().setSize({0.2f, 0.2f});
    step();
    // A template and its children stay out of the simulation, so even after a step they have no
    // bodies.
    EXPECT_EQ(world().bodyCount(), 0u);

    GameObject& a = scene().instantiate(tmpl, {0, 0});
    GameObject& b = scene().instantiate(tmpl, {0, 5});
    body(a).setVelocity({1, 0});
    body(b).setVelocity({0, -1});
    step();
    // The child's collider joins its copy's body instead of making one of its own.
    EXPECT_EQ(world().bodyCount(), 2u);
    auto* spikeA = a.findChild("Spike")->getComponent<BoxCollider2D>();
    auto* spikeB = b.findChild("Spike")->getComponent<BoxCollider2D>();
    EXPECT_EQ(spikeA->attachedRigidbody(), &body(a));
    EXPECT_EQ(spikeB->attachedRigidbody(), &body(b));
    EXPECT_FALSE(rb.hasBody());

    // With the step above this makes 50, one second: the first copy goes from x = 0 to 1 and the
    // second from y = 5 to 4. The different velocities show that the copies share no motion.
    step(49);
    EXPECT_NEAR(a.transform().position().x, 1, 1e-4);
    EXPECT_NEAR(a.transform().position().y, 0, 1e-6);
    EXPECT_NEAR(b.transform().position().y, 4, 1e-4);
    EXPECT_EQ(body(b).mass(), 2);

    scene().destroy(a);
    step();
    EXPECT_EQ(world().bodyCount(), 1u);
    // Again 50 steps with the one before, so the surviving copy goes on from y = 4 to 3, untouched
    // by the loss of the other.
    step(49);
    EXPECT_NEAR(b.transform().position().y, 3, 1e-4);
}

TEST_F(PhysicsScene, ACopyOfALiveObjectTakesItsCurrentMotionAndNotItsBody) {
    GameObject& original = ball({0, 0}, {2, 0});
    step(10);
    GameObject& copy = scene().instantiate(original, {0, 3});
    step();
    EXPECT_EQ(world().bodyCount(), 2u);
    EXPECT_NEAR(body(copy).velocity().x, 2, 1e-6);
    body(copy).setVelocity({-2, 0});
    step(10);
    EXPECT_NEAR(body(original).velocity().x, 2, 1e-6);
    // The copy first moved one step at the inherited speed of 2, which is 0.04, and then ten steps
    // at -2, which is -0.4.
    EXPECT_NEAR(copy.transform().position().x, -0.4f + 0.04f, 1e-4);
}

TEST_F(PhysicsScene, InactiveObjectsTakeNoPart) {
    GameObject& brick = box("Brick", "brick", "brick", {0, 2}, {2, 0.5f});
    brick.setActive(false);
    GameObject& b = ball({0, 0}, {0, 6});
    // In 60 steps at speed 6 the free ball covers 7.2 units, so it passes the brick at y = 2 if
    // nothing stops it.
    step(60);
    EXPECT_GT(b.transform().position().y, 3);
    EXPECT_TRUE(log(b).entries.empty());

    brick.setActive(true);
    // Puts the ball back below the brick so that the same flight now meets it.
    b.transform().setPosition({0, 0});
    step(60);
    EXPECT_EQ(log(b).count("collision enter brick"), 1);
    EXPECT_LT(body(b).velocity().y, 0);
}

TEST_F(PhysicsScene, ADeactivatedOrDisabledBodyStandsStillAndGoesOnWhenBack) {
    GameObject& b = ball({0, 0}, {5, 0});
    step(10);
    b.setActive(false);
    step(10);
    EXPECT_NEAR(b.transform().position().x, 1, 1e-4);
    b.setActive(true);
    // The velocity survives the pause: ten more steps at 5 add exactly the 1 unit that was covered
    // before it.
    step(10);
    EXPECT_NEAR(b.transform().position().x, 2, 1e-4);

    body(b).setEnabled(false);
    // The brick's left face is at 2.25, just where the resting ball's edge is (2 + 0.25). No
    // contact may be reported until the body is enabled again.
    GameObject& brick = box("Brick", "brick", "brick", {2.5f, 0}, {0.5f, 2});
    step(10);
    EXPECT_NEAR(b.transform().position().x, 2, 1e-4);
    EXPECT_TRUE(log(brick).entries.empty());
    body(b).setEnabled(true);
    step(10);
    EXPECT_EQ(log(brick).count("collision enter ball"), 1);
}

TEST_F(PhysicsScene, MovingOrTurningTheTransformTeleportsTheBody) {
    GameObject& b = ball({0, 0}, {2, 0});
    step(10);
    EXPECT_NEAR(b.transform().position().x, 0.4f, 1e-5);
    // The new position counts as the start of the next step, and the velocity is kept: 5 + 2 *
    // 0.02 = 5.04.
    b.transform().setPosition({5, 5, 3});
    step();
    EXPECT_NEAR(b.transform().position().x, 5.04f, 1e-5);
    EXPECT_NEAR(b.transform().position().y, 5, 1e-6);
    EXPECT_EQ(b.transform().position().z, 3);  // depth is the renderer's, kept as it was

    // Spun by the game a step at a time, as the ball is: no drift from the round trip.
    auto& rb = body(b);
    for (int frame = 0; frame < 24; ++frame) {
        rb.setRotation(rb.rotation() - 15);
        step();
    }
    // The comparison is exact, and the angle adds up past a full turn instead of wrapping to 0: 24
    // * -15 = -360.
    EXPECT_EQ(rb.rotation(), -360);
}

TEST_F(PhysicsScene, AngularVelocityTurnsTheTransform) {
    GameObject& b = ball({0, 0}, {0, 0});
    // The unit is degrees per second, so 50 steps turn the object by 90 degrees.
    body(b).setAngularVelocity(90);
    step(50);
    EXPECT_NEAR(b.transform().rotation(), 90, 1e-3);
    EXPECT_NEAR(body(b).angularVelocity(), 90, 1e-3);
}

TEST_F(PhysicsScene, AStaticColliderFollowsItsObjectWhenItMoves) {
    GameObject& paddle = box("Paddle", "paddle", "paddle", {0, 2}, {1, 0.5f});
    step();
    // The step before has already placed the collider at x = 0, where it spans -0.5 to 0.5. A ball
    // flying up at x = 4 can hit it only if the collider has followed the transform.
    paddle.transform().setPosition({4, 2});
    GameObject& b = ball({4, 0}, {0, 6});
    step(60);
    EXPECT_EQ(log(b).count("collision enter paddle"), 1);
    auto bounds = paddle.getComponent<BoxCollider2D>()->bounds();
    ASSERT_TRUE(bounds);
    EXPECT_NEAR(bounds->center().x, 4, 1e-5);
}

TEST_F(PhysicsScene, AZeroScaleHidesAColliderQuietlyUntilItGrowsBack) {
    LogCapture capture;
    GameObject& brick = box("Brick", "brick", "brick", {0, 2}, {2, 0.5f});
    // Zero scale is treated as a way to hide an object: the collider has no shapes and no bounds,
    // and nothing is logged. The speck in the next test has a real but tiny size and does get a
    // log line.
    brick.transform().setLocalScale(0);
    GameObject& b = ball({0, 0}, {0, 6});
    step(60);
    EXPECT_EQ(brick.getComponent<BoxCollider2D>()->shapeCount(), 0u);
    EXPECT_FALSE(brick.getComponent<BoxCollider2D>()->bounds());
    EXPECT_TRUE(log(b).entries.empty());
    EXPECT_TRUE(capture.lines().empty());

    brick.transform().setLocalScale(1);
    b.transform().setPosition({0, 0});
    step(60);
    EXPECT_EQ(log(b).count("collision enter brick"), 1);
}

TEST_F(PhysicsScene, AColliderTooSmallToCollideIsLeftOutWithALogLine) {
    LogCapture capture;
    GameObject& speck = box("Speck", "brick", "brick", {0, 2}, {0.001f, 0.001f});
    step();
    EXPECT_EQ(speck.getComponent<BoxCollider2D>()->shapeCount(), 0u);
    EXPECT_TRUE(capture.contains("collider on 'Speck' is too small to collide"));
}

TEST_F(PhysicsScene, AChildColliderMovesWithItsParentsBodyAndTellsTheChild) {
    GameObject& wall = scene().createObject("Wall");
    wall.setTag("wallMainRight");
    auto& edge = wall.addComponent<EdgeCollider2D>();
    edge.setPoints({{3, -5}, {3, 5}});
    edge.setLayer("wall");
    GameObject& cart = scene().createObject("Cart");
    auto& rb = cart.addComponent<Rigidbody2D>();
    // The bumper's face is 1 + 0.25 ahead of the cart, so it meets the wall when the cart is at x
    // = 1.75. At speed 4 that takes about 22 of the 40 steps, leaving time for the bounce to show.
    rb.setVelocity({4, 0});
    rb.setFixedRotation(true);
    GameObject& bumper = scene().createObject("Bumper", &cart);
    bumper.transform().setLocalPosition({1, 0});
    bumper.transform().setLocalScale(2);
    auto& shape = bumper.addComponent<BoxCollider2D>();
    shape.setSize({0.25f, 0.25f});
    shape.setBounciness(1);
    shape.setLayer("ball");
    // The log sits on the child that owns the collider, not on the cart that owns the body, to
    // check which of them hears the contact.
    bumper.addComponent<ContactLog>();
    step(40);
    EXPECT_EQ(log(bumper).count("collision enter wallMainRight"), 1);
    EXPECT_NEAR(rb.velocity().x, -4, 1e-4);
    // The bumper (half width 0.25 at scale 2) stopped at the wall, one unit ahead of the cart.
    EXPECT_EQ(world().bodyCount(), 2u);
    auto bounds = shape.bounds();
    ASSERT_TRUE(bounds);
    // The bounds are 0.02 wider than the scaled box of 0.25 * 2 = 0.5, a margin of 0.01 on each
    // side.
    EXPECT_NEAR(bounds->size().x, 0.5f + 0.02f, 1e-3);
    EXPECT_LT(cart.transform().position().x, 3 - 1 - 0.25f);
}

TEST_F(PhysicsScene, ARigidbodyAddedLaterTakesOverTheObjectsColliders) {
    GameObject& o = box("Crate", "crate", "ball", {0, 0}, {0.5f, 0.5f});
    step();
    EXPECT_EQ(world().bodyCount(), 1u);
    auto& rb = o.addComponent<Rigidbody2D>();
    rb.setVelocity({1, 0});
    step(50);
    // The count stays at 1 because the collider moves over to the new Rigidbody2D's body; keeping
    // its old one as well would make 2.
    EXPECT_EQ(world().bodyCount(), 1u);
    EXPECT_EQ(o.getComponent<BoxCollider2D>()->attachedRigidbody(), &rb);
    EXPECT_NEAR(o.transform().position().x, 1, 1e-4);
}

TEST_F(PhysicsScene, ASecondRigidbodyOnOneObjectIsRefusedWithALogLine) {
    LogCapture capture;
    GameObject& o = scene().createObject("Twice");
    o.addComponent<Rigidbody2D>();
    // Adding the second one does not throw. It is logged at once, and after the step the object
    // still has a single body.
    o.addComponent<Rigidbody2D>();
    EXPECT_TRUE(capture.contains("'Twice' has more than one Rigidbody2D"));
    step();
    EXPECT_EQ(world().bodyCount(), 1u);
}

TEST_F(PhysicsScene, AnUnknownLayerIsRefusedAndTheOldOneKept) {
    GameObject& brick = box("Brick", "brick", "brick", {0, 2}, {2, 0.5f});
    auto* collider = brick.getComponent<BoxCollider2D>();
    // EXPECT_THROW looks at the type alone, so the inner catch compares the message and rethrows
    // for the outer check.
    EXPECT_THROW(
        {
            try {
                collider->setLayer("nowhere");
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "layer 'nowhere' is not in the layer table");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_EQ(collider->layer(), "brick");
    // The collider must still work on its old layer, so the ball has to hit it.
    GameObject& b = ball({0, 0}, {0, 6});
    step(60);
    EXPECT_EQ(log(b).count("collision enter brick"), 1);
}

TEST_F(PhysicsScene, AColliderOnAnUnknownLayerTakesNoPartAndIsLogged) {
    LogCapture capture;
    GameObject& t = scene().createTemplate("Odd");
    // On a template the unknown name is accepted without an exception. It comes to light when a
    // copy enters the scene, which logs it and leaves the collider out.
    t.addComponent<BoxCollider2D>().setLayer("nowhere");
    scene().instantiate(t, {0, 2});
    EXPECT_TRUE(capture.contains("layer 'nowhere' is not in the layer table"));
    GameObject& b = ball({0, 0}, {0, 6});
    step(60);
    EXPECT_TRUE(log(b).entries.empty());
}

TEST_F(PhysicsScene, ANewLayerTableMissingALayerInUseIsRefused) {
    box("Brick", "brick", "brick", {0, 2}, {2, 0.5f});
    // The table lacks "brick", which a collider in the scene is using. The change is refused as a
    // whole, so the world keeps its old table.
    LayerMatrix narrow({"default", "ball"});
    EXPECT_THROW(world().setLayers(narrow), std::invalid_argument);
    EXPECT_TRUE(world().layers().contains("brick"));
}
